/*
 * Gives each countable deed an id and a constexpr function that builds the ActionData to report
 * it. The first four ids are taken from ActionDefinition, and the rest are literal numbers that
 * must match the asset. Use the functions rather than bare ids, because their signatures show
 * which deeds carry a second value.
 */
#pragma once

#include "definitions/game/actions.h"

/// The deeds that quests and daily tasks count. The ids agree with GameDefinitionAsset.json.
namespace pelora::GameActions {

inline constexpr ActionId kLoginDay{ActionDefinition::kLoginDay};
inline constexpr ActionId kUseCurrency{ActionDefinition::kUseCurrency};
inline constexpr ActionId kGainCurrency{ActionDefinition::kGainCurrency};
inline constexpr ActionId kOpenChest{ActionDefinition::kOpenChest};
// From here on a number has to change here and in the asset together, or the two no longer mean
// the same deed.
inline constexpr ActionId kWinnormal{1168455369};
inline constexpr ActionId kWindailypuzzle{1845693933};
// Differs from kOpenChest only in the case of one letter, yet is another id: OpenChest takes a
// chestDetailId, while Openchest takes nothing. The compiler accepts either id, so check which one
// a quest counts.
inline constexpr ActionId kOpenchest{1586555167};
inline constexpr ActionId kTaskcomplete{784901168};
inline constexpr ActionId kIngamecombo{204274973};
inline constexpr ActionId kWinstreak{483673370};
inline constexpr ActionId kWinintime{275528533};
inline constexpr ActionId kUsebooster{400753407};
inline constexpr ActionId kGainbasestar{1430851675};
inline constexpr ActionId kGaintotalstar{514779598};
inline constexpr ActionId kWinlevel{1462499537};
inline constexpr ActionId kWinlevelwithoutbooster{486763254};
inline constexpr ActionId kWatchadsinshop{187339858};
inline constexpr ActionId kFreecoindaily{1807490311};

// clang-format off
constexpr ActionData LoginDay() { return {kLoginDay}; }
// The second value is the id of the currency, not an amount.
constexpr ActionData UseCurrency(int currencyId) { return {kUseCurrency, currencyId}; }
constexpr ActionData GainCurrency(int currencyId) { return {kGainCurrency, currencyId}; }
constexpr ActionData OpenChest(int chestDetailId) { return {kOpenChest, chestDetailId}; }
constexpr ActionData Winnormal() { return {kWinnormal}; }
constexpr ActionData Windailypuzzle() { return {kWindailypuzzle}; }
constexpr ActionData Openchest() { return {kOpenchest}; }
constexpr ActionData Taskcomplete() { return {kTaskcomplete}; }
constexpr ActionData Ingamecombo(int value) { return {kIngamecombo, value}; }
constexpr ActionData Winstreak(int value) { return {kWinstreak, value}; }
constexpr ActionData Winintime(int value) { return {kWinintime, value}; }
constexpr ActionData Usebooster(int value) { return {kUsebooster, value}; }
constexpr ActionData Gainbasestar() { return {kGainbasestar}; }
constexpr ActionData Gaintotalstar() { return {kGaintotalstar}; }
constexpr ActionData Winlevel() { return {kWinlevel}; }
constexpr ActionData Winlevelwithoutbooster() { return {kWinlevelwithoutbooster}; }
constexpr ActionData Watchadsinshop() { return {kWatchadsinshop}; }
constexpr ActionData Freecoindaily() { return {kFreecoindaily}; }
// clang-format on

}  // namespace pelora::GameActions
