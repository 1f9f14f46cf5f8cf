#pragma once

#include <filesystem>

/// The ids in the content pack `tests/packs/showcase`, which configures the features that the game does not place.
namespace pelora::showcase {

std::filesystem::path Folder();

// Of the game's own content.
inline constexpr int kWinLevel = 1462499537;
inline constexpr int kWinWithoutBooster = 486763254;
inline constexpr int kCombo = 204274973;
inline constexpr int kLevelStat = 735774451;
inline constexpr int kHammerStat = 1815904930;
inline constexpr int kVipStat = 153247474;

// Quest groups, each followed by its quests.
inline constexpr int kWeeklyOrders = 7100;
inline constexpr int kLoginQuest = 7101, kWinsQuest = 7102, kLevelQuest = 7103, kComboQuest = 7104, kMixedQuest = 7105;
inline constexpr int kApprentice = 7200;
inline constexpr int kFirstBatch = 7201, kSecondBatch = 7202;
inline constexpr int kRushHour = 7300;
inline constexpr int kQuickOrder = 7301, kHotOrder = 7302, kLastOrder = 7303;

// Offer groups, each followed by its packages.
inline constexpr int kCoinPacks = 8100;
inline constexpr int kSmallCoins = 8101, kLargeCoins = 8102;
inline constexpr int kWeeklyDeals = 8200;
inline constexpr int kGift = 8201, kToolBox = 8202, kTicketRoll = 8203, kCoinJar = 8204;
inline constexpr int kSpecials = 8300;
inline constexpr int kNoAds = 8301;

// The pass's stats.
inline constexpr int kPassStars = 6001, kGoldenPass = 6002, kLeague = 6003;

// Two tracks, each named by its stat: ranks, which follow fame, and the steps of fame itself, from 6201 on.
inline constexpr int kRank = 6100, kFame = 6200, kFameClub = 6300;

// Items, a random table of them, and a chest of 250 coins and 2 flour.
inline constexpr int kFlour = 5011, kIcing = 5012, kSurprise = 5021, kBakersChest = 5031;

// A rotating shop; one that never rotates, with its entries; and a group of achievements, with two of them.
inline constexpr int kMarket = 5100;
inline constexpr int kPantry = 5200, kStarterChest = 5201, kLooseFlour = 5202, kCashRoll = 5203;
inline constexpr int kTrophies = 5600, kApronOn = 5601, kJourneyman = 5602;

/// What the player has.
double Coins();

}  // namespace pelora::showcase
