#pragma once

#include "definitions/game/game_sounds.h"

namespace pelora {

/// The pages of the main screen.
namespace UITabDefine {
inline constexpr char kHome[] = "HomeTab";
inline constexpr char kLeaderboard[] = "LeaderboardTab";
inline constexpr char kShop[] = "ShopTab";
inline constexpr char kCollection[] = "CollectionTab";
}  // namespace UITabDefine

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
