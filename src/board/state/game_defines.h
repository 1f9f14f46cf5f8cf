#pragma once

namespace pelora {

/// The pages of the main screen.
namespace UITabDefine {
inline constexpr char kHome[] = "HomeTab";
inline constexpr char kLeaderboard[] = "LeaderboardTab";
inline constexpr char kShop[] = "ShopTab";
inline constexpr char kCollection[] = "CollectionTab";
}  // namespace UITabDefine

/// The files of content/sounds/Sfx.
namespace SFXDefine {
inline constexpr char kShowError[] = "ShowError";
inline constexpr char kMatch1[] = "Match1";
inline constexpr char kMatch2[] = "Match2";
inline constexpr char kMatch3[] = "Match3";
inline constexpr char kMatch4[] = "Match4";
inline constexpr char kMatch5[] = "Match5";
inline constexpr char kMatch6[] = "Match6";
inline constexpr char kDonutDone[] = "DonutDone";
inline constexpr char kDonutUpgrade[] = "DonutUpgrade";
inline constexpr char kCoin[] = "Coin";
inline constexpr char kCoinImpact[] = "CoinImpact";
inline constexpr char kBarFill[] = "BarFill";
inline constexpr char kRewardClaim[] = "RewardClaim";
inline constexpr char kPick[] = "Pick";
inline constexpr char kPlaceNew[] = "PlaceNew";
inline constexpr char kSpinner[] = "Spinner";
inline constexpr char kSpinnerSingle[] = "SpinnerSingle";
inline constexpr char kStarAppearance[] = "StarAppearance";
inline constexpr char kSwish[] = "Swish";
inline constexpr char kGiftOpen[] = "GiftOpen";
inline constexpr char kBoosterGift[] = "BoosterGift";
inline constexpr char kBoosterGiftArrived[] = "BoosterGiftArrived";
inline constexpr char kLevelComplete[] = "LevelComplete";
inline constexpr char kBrush[] = "Brush";
inline constexpr char kGlove[] = "GloveSwap";
inline constexpr char kHammer[] = "Hammer";
inline constexpr char kScissors[] = "Scissors";
inline constexpr char kPinwheel[] = "Pinwheel";
inline constexpr char kShovel[] = "Shovel";
inline constexpr char kGoldenShovel[] = "GoldenShovel";
inline constexpr char kPipingBag[] = "PipingBag";
inline constexpr char kSpoon[] = "Spoon";
inline constexpr char kEraser[] = "Eraser";
inline constexpr char kPaint[] = "Paint";
inline constexpr char kSweeper[] = "Sweeper";
inline constexpr char kOven[] = "Oven";
inline constexpr char kFlourbag[] = "Flourbag";
}  // namespace SFXDefine

/// The files of content/sounds/Music.
namespace BGMDefine {
inline constexpr char kMainMenuMusic[] = "MainMenuMusic";
inline constexpr char kIngameMusic[] = "IngameMusic";
}  // namespace BGMDefine

/// Keys of the remote configuration.
namespace RemoteDefine {
inline constexpr char kLevelShowAds[] = "level_show_ads";
inline constexpr char kLeaderboardReward[] = "leaderboard_reward";
inline constexpr char kLoadingTimeNoAds[] = "loading_time_noads";
inline constexpr char kLoadingTimeAds[] = "loading_time_ads";
inline constexpr char kBannerAdsSize[] = "banner_ads_size";
inline constexpr char kInterAdsFlow[] = "ads_flow";
inline constexpr char kShowAllIAP[] = "Show_all_IAP";
inline constexpr char kPlayTime[] = "play_time";
inline constexpr char kCoinAdsAmount[] = "shop_rewards_ads";
inline constexpr char kMaxPie[] = "max_pie";
}  // namespace RemoteDefine

/// Ids of the game's own refresh timers.
namespace KeyTimeDefine {
inline constexpr int kCoinAdsReward = 10;
inline constexpr int kLeaderboard = 13;
inline constexpr int kSpecialOfferTime = 14;
}  // namespace KeyTimeDefine

/// Analytics events.
namespace TrackingDefine {
inline constexpr char kGameLoading[] = "game_loading";
}  // namespace TrackingDefine

/// The remote key of the level at which daily tasks begin.
namespace DailyTaskDefine {
inline constexpr char kDailyTaskLevelUnlock[] = "dailytask_level_unlock";
}  // namespace DailyTaskDefine

/// Leaderboards.
namespace GameDefine {
inline constexpr char kWeeklyWorldLeaderboardId[] = "normal";
}  // namespace GameDefine

}  // namespace pelora
