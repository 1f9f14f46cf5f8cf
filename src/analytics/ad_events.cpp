/*
 * Turns what happens to ads into analytics events. Loads, clicks, shows and outcomes of
 * interstitial, banner and rewarded ads pass through SendAd, which adds the ad's type and action;
 * the rest go to SendEvent as a bare name or with plain pairs. Revenue enters by OnAdsImpress or
 * OnAdmobAdRevenue, and from there goes to OnAdRevenueSdk and to AdjustTracking. An AdMob value
 * that is too high leaves by OnAdRevenueSdkError instead.
 */
#include "analytics/adjust_tracking.h"
#include "analytics/tracking_constants.h"
#include "analytics/tracking_manager.h"

namespace pelora::tracking {

using namespace TrackingConstants;

namespace {

// In the same unit as valueMicros arrives in. The comparison is strict, so 0.5 itself still counts
// as revenue. Only OnAdmobAdRevenue applies it; impressions are not checked.
constexpr double kMostOneAdEarns = 0.5;

// The kAction pair is passed even when a caller has no action to give, as with loads; its value is
// then empty.
void SendAd(std::string name, AdsType type, AdsAction what, OptionalText adNetwork, OptionalText placement,
            OptionalText action = {}) {
    TrackingManager::SendEvent(TrackingAdsEvent::CreateAds(std::move(name), type, what, std::move(adNetwork),
                                                           std::move(placement), {{kAction, std::move(action)}}));
}

// Brings the networks' names for a format down to one set for the revenue event. The match is
// exact, and "LEADER" counts as a banner. An unknown name such as "MREC" is returned unchanged,
// and so is an empty value, which equals none of the names.
OptionalText RevenueFormat(OptionalText adFormat) {
    if (adFormat == "INTER") return "interstitial";
    if (adFormat == "BANNER" || adFormat == "LEADER") return "banner";
    if (adFormat == "REWARDED") return "rewarded_video";
    return adFormat;
}

}  // namespace

void TrackingManager::OnInterstitialLoad(OptionalText adNetwork, OptionalText placement) {
    SendAd(kInterstitialLoad, AdsType::INTERSTITIAL, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnInterstitialLoadFailed(OptionalText adNetwork, OptionalText placement) {
    SendAd(kInterstitialLoadFailed, AdsType::INTERSTITIAL, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnInterstitialClick(OptionalText adNetwork, OptionalText placement) {
    SendAd(kInterstitialClick, AdsType::INTERSTITIAL, AdsAction::Click, adNetwork, placement);
}

void TrackingManager::OnInterstitialShow(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kInterstitial, AdsType::INTERSTITIAL, AdsAction::Show, adNetwork, placement, action);
}

// Goes past SendAd, so it is given no type, network or placement. The other no-fill events do the
// same, except that of the app open ad, which names its network and placement.
void TrackingManager::OnInterstitialNoFill() {
    SendEvent(kInterstitialNoFill);
}

void TrackingManager::OnBannerLoad(OptionalText adNetwork, OptionalText placement) {
    SendAd(kBannerLoad, AdsType::BANNER, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnBannerLoadFailed(OptionalText adNetwork, OptionalText placement) {
    SendAd(kBannerLoadFailed, AdsType::BANNER, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnBannerShow(OptionalText adNetwork, OptionalText placement) {
    SendAd(kBanner, AdsType::BANNER, AdsAction::Show, adNetwork, placement);
}

void TrackingManager::OnBannerNoFill() {
    SendEvent(kBannerNoFill);
}

void TrackingManager::OnRewardAdsLoad(OptionalText adNetwork, OptionalText placement) {
    SendAd(kRewardAdsLoad, AdsType::REWARDED, AdsAction::Loaded, adNetwork, placement);
}

void TrackingManager::OnRewardAdsLoadFailed(OptionalText adNetwork, OptionalText placement) {
    SendAd(kRewardAdsLoadFailed, AdsType::REWARDED, AdsAction::LoadFailed, adNetwork, placement);
}

void TrackingManager::OnRewardAdsClick(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardAdsClick, AdsType::REWARDED, AdsAction::Click, adNetwork, placement, action);
}

void TrackingManager::OnRewardAdsShow(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardAds, AdsType::REWARDED, AdsAction::Show, adNetwork, placement, action);
}

void TrackingManager::OnRewardAdsComplete(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardAdsComplete, AdsType::REWARDED, AdsAction::RewardReceived, adNetwork, placement, action);
}

void TrackingManager::OnRewardAdsCanceled(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardAdsCancel, AdsType::REWARDED, AdsAction::Canceled, adNetwork, placement, action);
}

void TrackingManager::OnRewardAdsNoFill() {
    SendEvent(kRewardAdsNoFill);
}

void TrackingManager::OnRewardInterShow(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardInter, AdsType::RWD_INTER, AdsAction::Show, adNetwork, placement, action);
}

// Takes no action, unlike the show and the cancel of the same ad, so kAction goes out empty here.
void TrackingManager::OnRewardInterShowComplete(OptionalText adNetwork, OptionalText placement) {
    SendAd(kRewardInterComplete, AdsType::RWD_INTER, AdsAction::RewardReceived, adNetwork, placement);
}

void TrackingManager::OnRewardInterCancel(OptionalText adNetwork, OptionalText placement, OptionalText action) {
    SendAd(kRewardInterCancel, AdsType::RWD_INTER, AdsAction::Canceled, adNetwork, placement, action);
}

void TrackingManager::OnRewardInterNoFill() {
    SendEvent(kRewardInterNoFill);
}

void TrackingManager::OnAppOpenAdShow() {
    SendEvent(kAppOpenAd);
}

void TrackingManager::OnAppOpenAdNoFill(OptionalText adNetwork, OptionalText placement) {
    SendEvent(kAppOpenAdNoFill, {{kAdNetwork, adNetwork}, {kPlacement, placement}});
}

void TrackingManager::OnNativeShow() {
    SendEvent(kNative);
}

void TrackingManager::OnNativeLoadFailed(OptionalText adNetwork, OptionalText placement) {
    SendEvent(kNativeLoadFailed, {{kAdNetwork, adNetwork}, {kPlacement, placement}});
}

void TrackingManager::OnNativeNoFill() {
    SendEvent(kNativeNoFill);
}

// One impression is reported twice: here with the format as the network named it, then through
// OnAdRevenueSdk with the translated one. An "INTER" ad is thus "INTER" in the first event and
// "interstitial" in the second.
void TrackingManager::OnAdsImpress(OptionalText adNetwork, OptionalText medium, OptionalText source,
                                   OptionalText adUnitName, OptionalText adFormat, OptionalText currency,
                                   double value) {
    SendEvent(kAdsImpression, {{"ad_platform", adNetwork},
                               {"medium", medium},
                               {"ad_source", source},
                               {"ad_unit_name", adUnitName},
                               {kAdFormat, adFormat},
                               {kCurrency, currency},
                               {kValue, value}});
    OnAdRevenueSdk(adFormat, currency, value);

    // The attribution calls take plain strings, so an empty value becomes "" here. Both calls
    // share this order: source, value, currency, unit, format. Capturing by reference is enough,
    // since the lambda is used only before the method returns.
    const auto attribute = [&](auto report) {
        report(source.value_or(""), value, currency.value_or(""), adUnitName.value_or(""), adFormat.value_or(""));
    };
    // The names must match to the letter. An impression from any other network gets no attribution
    // call.
    if (adNetwork == "AppLovin") attribute(AdjustTracking::OnAdRevenueMax);
    if (adNetwork == "ironSource") attribute(AdjustTracking::OnAdRevenueIronSource);
}

// Shared by both revenue routes, so that their sums meet in one event. The level and mode are
// those last stored by the level events, which may belong to a level that has already ended.
void TrackingManager::OnAdRevenueSdk(OptionalText adFormat, OptionalText currency, double value) {
    SendEvent(kAdsRevenueSdk, {{kAdFormat, RevenueFormat(adFormat)},
                               {kLevel, Level()},
                               {kLevelMode, LevelMode()},
                               {kValue, value},
                               {kCurrency, currency}});
}

void TrackingManager::OnAdmobAdRevenue(const AdsValue& adsValue) {
    const double revenue = adsValue.valueMicros;
    // A value above the limit is sent as an error only, and so stays out of the revenue event and
    // of attribution. With 0.8 one event goes out; with 0.02 there are two, and the attribution
    // call.
    if (revenue > kMostOneAdEarns) return OnAdRevenueSdkError(adsValue.adsFormat, adsValue.currencyCode, revenue);

    SendEvent(kAdmobAdRevenue, {{"valuemicros", revenue},
                                {kCurrency, adsValue.currencyCode},
                                {"precision", adsValue.precisionType},
                                {"adunitid", adsValue.adUnit},
                                {"network", "admob_native"}});
    OnAdRevenueSdk(adsValue.adsFormat, adsValue.currencyCode, revenue);
    AdjustTracking::OnAdRevenueAdmob(adsValue.adsSourceName, revenue, adsValue.currencyCode, adsValue.adUnit,
                                     adsValue.adsFormat);
}

// The format is sent as it came, without RevenueFormat: "BANNER" stays "BANNER" here, while the
// normal revenue event says "banner".
void TrackingManager::OnAdRevenueSdkError(OptionalText adFormat, OptionalText currency, double value) {
    SendEvent(
        kAdsRevenueSdkError,
        {{kLevel, Level()}, {kLevelMode, LevelMode()}, {kAdFormat, adFormat}, {kValue, value}, {kCurrency, currency}});
}

}  // namespace pelora::tracking
