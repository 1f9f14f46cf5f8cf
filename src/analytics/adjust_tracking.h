#pragma once

#include <optional>
#include <string>

#include "analytics/vendors/tracking_vendor.h"
#include "engine/core/world.h"

namespace pelora::tracking {

/// Starts the attribution service, and hands it the push token and what ads earn.
class AdjustTracking : public PerWorld<AdjustTracking> {
public:
    /// None when the configuration has no attribution record.
    static std::optional<std::string> AppToken();

    /// Without a token it logs that and starts nothing.
    void Init();

    static void OnAdRevenueAdmob(std::string adsSourceName, double eventRevenue, std::string revenueCurrency,
                                 std::string adUnitName, std::string adFormat);

    /// What the other two networks earn is not attributed.
    static void OnAdRevenueMax(std::string, double, std::string, std::string, std::string) {}
    static void OnAdRevenueIronSource(std::string, double, std::string, std::string, std::string) {}
};

/// Listing this vendor is what starts the attribution service. It forwards no events.
class AdjustTrackingVendor : public SilentVendor {
public:
    void Init() override { AdjustTracking::Ins().Init(); }
};

/// The adapter of the second attribution service, which the game does not include.
namespace AppsFlyerTracking {

inline void Init() {}
inline void OnAdRevenueMax(std::string, double, std::string, std::string) {}
inline void OnAdRevenueIronSource(std::string, double, std::string, std::string) {}
inline void OnAdRevenueAdmob(std::string, double, std::string, std::string) {}

}  // namespace AppsFlyerTracking
}  // namespace pelora::tracking
