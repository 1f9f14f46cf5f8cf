#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pelora {

enum class ConsentStatus { Granted, Denied };

/// What the player allows.
struct AnalyticsConsent {
    ConsentStatus analyticsStorage = ConsentStatus::Granted;
    ConsentStatus adStorage = ConsentStatus::Granted;
    ConsentStatus adUserData = ConsentStatus::Granted;
    ConsentStatus adPersonalization = ConsentStatus::Granted;

    bool operator==(const AnalyticsConsent&) const = default;
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The cloud backend's analytics.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    /// The user property that says whether ads may be personalised: "True" or "False".
    static constexpr char kAllowAdPersonalization[] = "allow_personalized_ads";

    /// An event has any number of parameters: none, a single "value", or a list.
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) = 0;

    virtual void SetConsent(AnalyticsConsent consent) = 0;
    virtual void SetUserProperty(const std::string& name, std::string value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
};

}  // namespace pelora
