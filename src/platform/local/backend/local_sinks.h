/*
 * Takes in analytics and attribution calls and keeps them for reading back. Events and revenue
 * reports gather in lists, while settings, consent and the push token each hold the last value
 * given. The two services share no state.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/attribution.h"
#include "platform/cloud/cloud_analytics.h"
#include "platform/local/recent.h"

namespace pelora {

// Two events are equal when their names match and their parameters match in the same order.
struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const LoggedEvent&) const = default;
};

/// Analytics that go no further than this run's memory.
class LocalAnalytics : public CloudAnalytics {
public:
    using Interface = CloudAnalytics;

    struct Settings {
        // Empty until consent is first set, which tells "not asked yet" from any answer.
        std::optional<AnalyticsConsent> consent;
        std::map<std::string, std::string> userProperties;
        bool collectionEnabled = false;
        std::chrono::minutes sessionTimeout{};
    };

    // Events are noted whatever collectionEnabled says; the flag is recorded beside them and
    // filters nothing here.
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) override {
        events_.Add({std::move(name), std::move(parameters)});
    }
    void SetConsent(AnalyticsConsent consent) override { settings_.consent = consent; }
    void SetUserProperty(const std::string& name, std::string value) override {
        settings_.userProperties[name] = std::move(value);
    }
    void SetCollectionEnabled(bool enabled) override { settings_.collectionEnabled = enabled; }
    void SetSessionTimeout(std::chrono::minutes timeout) override { settings_.sessionTimeout = timeout; }

    // A view of the live list, which later events change; copy it to compare before and after.
    const std::deque<LoggedEvent>& Events() const { return events_.Items(); }
    const Settings& CurrentSettings() const { return settings_; }

private:
    Recent<LoggedEvent> events_;
    Settings settings_;
};

/// Attribution that goes no further than this run's memory.
class LocalAttribution : public Attribution {
public:
    using Interface = Attribution;

    // Starting again replaces the settings and keeps the revenue noted so far.
    void Start(AttributionSettings settings) override { settings_ = std::move(settings); }
    void TrackAdRevenue(AdRevenueReport report) override {
        // A report made before Start is dropped, not queued for later.
        if (settings_) revenue_.Add(std::move(report));
    }
    // Unlike revenue, the token is kept even before Start.
    void SetPushToken(std::string token) override { pushToken_ = std::move(token); }

    /// None until the service has started.
    const std::optional<AttributionSettings>& StartedWith() const { return settings_; }
    const std::deque<AdRevenueReport>& Revenue() const { return revenue_.Items(); }
    const std::string& PushToken() const { return pushToken_; }

private:
    std::optional<AttributionSettings> settings_;
    Recent<AdRevenueReport> revenue_;
    std::string pushToken_;
};

}  // namespace pelora
