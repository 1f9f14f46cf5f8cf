#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/tracking_event.h"
#include "analytics/vendors/tracking_vendor.h"
#include "definitions/settings/tracking_config.h"
#include "engine/core/world.h"

namespace pelora::tracking {

/// The analytics hub, and the catalogue of every event that the game reports. It makes the configured vendors and
/// hands each event to those that are routed for its name, or else to the default ones. Until `Init` it drops events.
class TrackingManager : public PerWorld<TrackingManager> {
public:
    using VendorFactory = std::function<std::unique_ptr<TrackingVendor>()>;

    TrackingManager();

    /// Makes a vendor class of the game's own available to the configuration.
    static void RegisterVendor(std::string className, VendorFactory make);

    /// A vendor that cannot be made or started is logged and left out.
    static void Init();

    static void SendEvent(std::string name, const TrackingPairs& pairs = {});
    static void SendEvent(TrackingEvent&& event) { Ins().OnEvent(event); }
    /// Adds the default parameters to the event and dispatches it.
    void OnEvent(TrackingEvent& event);

    /// A parameter for every later event that lacks it. An absent value is refused.
    static void SetDefaultEventParameters(const std::string& key, TrackingValue value);
    static void OnUserLogin(const std::string& authId);

    // The level that revenue is credited to. The level events keep it up to date.
    static int Level() { return Ins().level_; }
    static void SetLevel(int level) { Ins().level_ = level; }
    static const std::string& LevelMode() { return Ins().levelMode_; }
    static void SetLevelMode(std::string mode) { Ins().levelMode_ = std::move(mode); }
    static float LevelPlayTime() { return Ins().levelPlayTime_; }
    static void SetLevelPlayTime(float seconds) { Ins().levelPlayTime_ = seconds; }
    static float LevelStartTime() { return Ins().levelStartTime_; }
    static void SetLevelStartTime(float seconds) { Ins().levelStartTime_ = seconds; }

    // Start-up, tutorial, screens and sign-in.
    static void OnBootStep(int step);
    static void OnBootCompleted();
    /// Counts a played day, and reports the days 2 to 30.
    static void OnFirstLoginDay();
    static void OnTutorialBegin(OptionalText trackingId);
    static void OnTutorialSkipped(OptionalText trackingId);
    static void OnTutorialCompleted(OptionalText trackingId = {});
    static void OnTutorialStepCompleted(OptionalText trackingId, int step);
    static void OnEnterView(OptionalText view);
    static void OnOpenPopup(OptionalText name);
    static void OnButtonClick(OptionalText category, OptionalText name);
    static void OnAuthRequired();
    static void OnAuthSuccess();
    static void OnAuthFailed();

    // Levels and the economy.
    static void OnLevelStart(int level, std::string levelMode, int attemptNum, std::optional<int> score = {});
    /// Sends "level_end" and then "level_complete".
    static void OnLevelEnd(int level, std::string levelMode, int attemptNum, int score, bool success);
    static void OnLevelFail(int level, std::string levelMode, int attemptNum, std::optional<int> score = {});
    static void OnLevelRestart(int level, std::string levelMode, int attemptNum, std::optional<int> score = {});
    /// Counts a match, and reports the first 70.
    static void OnMatchFinished();
    /// No service listens for these two.
    static void OnGameStart() {}
    static void OnGameEnded() {}
    static void OnEarnCurrency(std::int64_t value, OptionalText currency, OptionalText source);
    static void OnSpendCurrency(std::int64_t value, OptionalText currency, OptionalText itemName);
    static void OnFirstIAPPurchased();

    // Ads.
    static void OnInterstitialLoad(OptionalText adNetwork, OptionalText placement);
    static void OnInterstitialLoadFailed(OptionalText adNetwork, OptionalText placement);
    static void OnInterstitialClick(OptionalText adNetwork, OptionalText placement);
    static void OnInterstitialShow(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnInterstitialNoFill();
    static void OnBannerLoad(OptionalText adNetwork, OptionalText placement);
    static void OnBannerLoadFailed(OptionalText adNetwork, OptionalText placement);
    static void OnBannerShow(OptionalText adNetwork, OptionalText placement);
    static void OnBannerNoFill();
    static void OnRewardAdsLoad(OptionalText adNetwork, OptionalText placement);
    static void OnRewardAdsLoadFailed(OptionalText adNetwork, OptionalText placement);
    static void OnRewardAdsClick(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardAdsShow(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardAdsComplete(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardAdsCanceled(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardAdsNoFill();
    static void OnRewardInterShow(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardInterShowComplete(OptionalText adNetwork, OptionalText placement);
    static void OnRewardInterCancel(OptionalText adNetwork, OptionalText placement, OptionalText action);
    static void OnRewardInterNoFill();
    static void OnAppOpenAdShow();
    static void OnAppOpenAdNoFill(OptionalText adNetwork, OptionalText placement);
    static void OnNativeShow();
    static void OnNativeLoadFailed(OptionalText adNetwork, OptionalText placement);
    static void OnNativeNoFill();

    // What ads earn.
    static void OnAdsImpress(OptionalText adNetwork, OptionalText medium, OptionalText source, OptionalText adUnitName,
                             OptionalText adFormat, OptionalText currency, double value);
    static void OnAdRevenueSdk(OptionalText adFormat, OptionalText currency, double value);
    /// More than half a currency unit for one ad is not believed, and is reported as an error instead.
    static void OnAdmobAdRevenue(const AdsValue& adsValue);
    static void OnAdRevenueSdkError(OptionalText adFormat, OptionalText currency, double value);

private:
    using Vendors = std::vector<TrackingVendor*>;

    void CreateVendors(const TrackingConfig& config);
    void StartVendors();

    std::map<std::string, VendorFactory> vendorClasses_;
    std::vector<std::unique_ptr<TrackingVendor>> vendors_;
    Vendors defaults_;
    std::map<std::size_t, Vendors> customVendors_;
    TrackingParameters defaultEventParameters_;
    const TrackingConfig* trackingConfig_ = nullptr;

    int level_ = 1;
    std::string levelMode_ = "Normal";
    float levelPlayTime_ = 0;
    float levelStartTime_ = 0;
};

}  // namespace pelora::tracking

namespace pelora {
using tracking::TrackingManager;
}
