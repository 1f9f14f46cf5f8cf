/*
 * Gathers the strings under which events and their parameters are reported, so that senders and
 * vendors spell them alike. An event name also selects its vendors: TrackingManager looks up its
 * hash among the configured routes. Changing a string here therefore detaches the event from a
 * route configured under the old spelling, and it goes to the default vendors instead. The
 * constants are character arrays, so compare them as std::string or std::string_view; == between
 * two arrays compares addresses.
 */
#pragma once

/// The names of events and parameters, as the analytics services know them.
namespace pelora::tracking::TrackingConstants {

// Events of the start-up, the tutorial and the screens.
inline constexpr char kBootStep[] = "boot_step";
inline constexpr char kBootCompleted[] = "boot_completed";
// The string is not always the constant's name in lower case: here it is "day_play", and
// kTutorialCompleteStep is "tutorial_step". Search for both forms when tracing an event.
inline constexpr char kDayPlayed[] = "day_play";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialSkipped[] = "tutorial_skip";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
inline constexpr char kTutorialCompleteStep[] = "tutorial_step";
inline constexpr char kEnterView[] = "enter_view";
inline constexpr char kOpenPopup[] = "open_popup";
inline constexpr char kBtnClick[] = "btn_click";
inline constexpr char kAuthRequired[] = "auth_required";
inline constexpr char kAuthSuccess[] = "auth_success";
inline constexpr char kAuthFailed[] = "auth_failed";
inline constexpr char kUserLogin[] = "user_login";

// Events of play and of the economy.
inline constexpr char kGameStart[] = "game_start";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kLevelComplete[] = "level_complete";
inline constexpr char kLevelFail[] = "level_fail";
inline constexpr char kLevelRestart[] = "level_restart";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kLevelReward[] = "level_reward";
inline constexpr char kMatchFinished[] = "match_finished";
// Google Analytics recommends this event and the next under exactly these names, with the
// parameters "virtual_currency_name" and "value", so the spelling is not free to change.
inline constexpr char kEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kSpendVirtualCurrency[] = "spend_virtual_currency";

// Events of ads.
inline constexpr char kInterstitial[] = "interstitial";
inline constexpr char kInterstitialLoad[] = "interstitial_load";
inline constexpr char kInterstitialLoadFailed[] = "interstitial_load_fail";
inline constexpr char kInterstitialClick[] = "interstitial_click";
inline constexpr char kInterstitialNoFill[] = "interstitial_no_fill";
inline constexpr char kBanner[] = "banner";
inline constexpr char kBannerLoad[] = "banner_load";
inline constexpr char kBannerLoadFailed[] = "banner_load_fail";
inline constexpr char kBannerNoFill[] = "banner_no_fill";
// Names of rewarded ads start with "rewarded", those of rewarded interstitials with
// "reward_inter". A filter on the prefix "reward" catches both, while "rewarded" catches only the
// first group.
inline constexpr char kRewardAds[] = "rewarded";
inline constexpr char kRewardAdsLoad[] = "rewarded_load";
inline constexpr char kRewardAdsLoadFailed[] = "rewarded_load_fail";
inline constexpr char kRewardAdsClick[] = "rewarded_click";
inline constexpr char kRewardAdsComplete[] = "rewarded_complete";
inline constexpr char kRewardAdsCancel[] = "rewarded_cancel";
inline constexpr char kRewardAdsNoFill[] = "rewarded_no_fill";
inline constexpr char kRewardInter[] = "reward_inter";
inline constexpr char kRewardInterComplete[] = "reward_inter_complete";
inline constexpr char kRewardInterCancel[] = "reward_inter_cancel";
inline constexpr char kRewardInterNoFill[] = "reward_inter_no_fill";
inline constexpr char kAppOpenAd[] = "appopen_ad";
inline constexpr char kAppOpenAdNoFill[] = "appopen_ad_no_fill";
inline constexpr char kNative[] = "native";
// Ends in "failed", where the interstitial, banner and rewarded counterparts end in "fail". A
// query that matches on the ending has to allow for both.
inline constexpr char kNativeLoadFailed[] = "native_load_failed";
inline constexpr char kNativeNoFill[] = "native_no_fill";
// Another name that Google Analytics defines, with "ad_format", "currency" and "value" among its
// parameters.
inline constexpr char kAdsImpression[] = "ad_impression";
inline constexpr char kAdsRevenueSdk[] = "ad_revenue_sdk";
inline constexpr char kAdsRevenueSdkError[] = "ad_revenue_sdk_error";
inline constexpr char kAdmobAdRevenue[] = "admob_ad_revenue";

// Parameters.
inline constexpr char kStep[] = "step";
inline constexpr char kTutorialId[] = "tutorial_id";
inline constexpr char kLevel[] = "level";
// A parameter like any other, kept in an event's contents. It is separate from the member
// TrackingEvent::value, which Create fills from a bare number.
inline constexpr char kValue[] = "value";
inline constexpr char kLevelMode[] = "level_mode";
inline constexpr char kAttemptNum[] = "attempt_num";
inline constexpr char kLevelScore[] = "level_score";
inline constexpr char kPlayTime[] = "play_time";
inline constexpr char kSuccess[] = "success";
inline constexpr char kVirtualCurrencyName[] = "virtual_currency_name";
inline constexpr char kSource[] = "source";
inline constexpr char kItemName[] = "item_name";
inline constexpr char kContent[] = "content";
// CreateAds writes this name and kPlacement into each ads event, even when their values are
// absent. A present value listed under the same name in its pairs replaces them.
inline constexpr char kAdNetwork[] = "ad_network";
inline constexpr char kPlacement[] = "placement";
inline constexpr char kAction[] = "action";
inline constexpr char kAdFormat[] = "ad_format";
inline constexpr char kCurrency[] = "currency";

}  // namespace pelora::tracking::TrackingConstants
