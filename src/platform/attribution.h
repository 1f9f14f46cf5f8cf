/*
 * A caller hands settings to Start, and ad earnings and a push token through separate calls, all
 * of them by value.
 */
#pragma once

#include <string>

namespace pelora {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Error, Info };

// Left untouched, this means the production environment with errors logged and every optional
// feature off; appToken starts empty, so the caller has to fill it in.
struct AttributionSettings {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Error;
    bool sendInBackground = false;
    bool costData = false;
    bool openDeferredDeepLinks = false;
    bool adServicesAttribution = false;
    bool readAdvertisingId = false;
    bool adNetworkAttribution = false;
};

struct AdRevenueReport {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;

    // Compares every field, revenue exactly, so reports that differ only by rounding are unequal.
    bool operator==(const AdRevenueReport&) const = default;
};

/// The service that learns where players come from and what their ads earn.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(AttributionSettings settings) = 0;

    /// Dropped until the service has started.
    virtual void TrackAdRevenue(AdRevenueReport report) = 0;
    virtual void SetPushToken(std::string token) = 0;
};

}  // namespace pelora
