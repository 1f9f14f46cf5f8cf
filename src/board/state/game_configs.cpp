/*
 * Ties the configuration records to the keys of their assets and answers lookups in the loaded
 * lists. A record lists the fields of BaseData before its own; the four config classes list only
 * their own. Map lookups go from the map index to the map and then to its levels, and a missing
 * map ends them with null. Results point into the config's own lists, so they must not be kept
 * across a change to those lists.
 */
#include "board/state/game_configs.h"

#include <limits>

#include "board/state/user_property.h"

namespace pelora {

void BonusConfig::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("RewardDetail", RewardDetail);
}

void GameConfig::Fields(FieldList& f) {
    f("BannerAdsHeight", BannerAdsHeight);
    f("LoadingPopupDuration", LoadingPopupDuration);
    f("LoadingPopupDurationForVip", LoadingPopupDurationForVip);
    f("InterAdsShowLevel", InterAdsShowLevel);
    f("ShowGridDebug", ShowGridDebug);
    f("CustomStartPots", CustomStartPots);
    f("BonusConfigs", BonusConfigs);
}

void BoosterData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("BoosterName", BoosterName);
    f("BoosterStatId", BoosterStatId);
    f("BoosterIcon", BoosterIcon);
    f("Description", Description);
    f("IconWidth", IconWidth);
    f("IconHeight", IconHeight);
    f("IconScale", IconScale);
}

const BoosterData* BoostersConfig::FindBoosterById(UserStatId statId) const {
    return FindBy(BoosterLs, &BoosterData::BoosterStatId, statId);
}

void BoostersConfig::Fields(FieldList& f) {
    f("BoosterLs", BoosterLs);
}

void DonutUpgradeLevel::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("Level", Level);
    f("UpgradeSliceSprite", UpgradeSliceSprite);
    f("UpgradeDonutSprite", UpgradeDonutSprite);
    f("CoinOnComplete", CoinOnComplete);
    f("AmountUpgrade", AmountUpgrade);
    f("CoinUpgrade", CoinUpgrade);
    f("NewScore", NewScore);
}

const DonutUpgradeLevel* DonutsData::FindLevel(int level) const {
    // Matches the Level value and not the position in the list. The type needs its namespace here
    // because the member of the same name hides it inside DonutsData.
    return FindBy(DonutUpgradeLevel, &pelora::DonutUpgradeLevel::Level, level);
}

void DonutsData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("Index", Index);
    f("SliceColorType", SliceColorType);
    f("DonutName", DonutName);
    f("SliceSprite", SliceSprite);
    f("ShadowSprite", ShadowSprite);
    f("MiniDonutIcon", MiniDonutIcon);
    f("BaseScore", BaseScore);
    f("DonutUpgradeLevel", DonutUpgradeLevel);
}

const DonutsData* DonutsConfig::GetDonutDataByColor(ColorType color) const {
    return FindBy(DonutsList, &DonutsData::SliceColorType, color);
}

void DonutsConfig::Fields(FieldList& f) {
    f("DonutsList", DonutsList);
}

void LevelsData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("Index", Index);
    f("Level", Level);
    f("isCheckPoint", isCheckPoint);
    f("PointsRequiredToNextLevel", PointsRequiredToNextLevel);
    f("WillUnlockAColor", WillUnlockAColor);
    f("UnlockColor", UnlockColor);
}

void MapsData::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("Index", Index);
    f("Levels", Levels);
}

const MapsData* MapsConfig::GetMapByIndex(int mapIndex) const {
    return FindBy(Maps, &MapsData::Index, mapIndex);
}

const LevelsData* MapsConfig::GetLevelData(int userLevel, int mapIndex) const {
    const MapsData* map = GetMapByIndex(mapIndex);
    return map ? FindBy(map->Levels, &LevelsData::Level, userLevel) : nullptr;
}

const LevelsData* MapsConfig::GetLevelCheckPoint(int mapIndex) const {
    // The level comes from the player's progress but the map from the caller, so the pair fits
    // only when mapIndex is the player's own map.
    return GetLevelData(UserProperty::LevelCheckPoint(), mapIndex);
}

const LevelsData* MapsConfig::GetNextCheckPoint(int mapIndex) const {
    // FirstCheckPointAbove compares strictly, so the next level itself is passed over. With a
    // checkpoint of 5 and a level of 7 the bound is 8, and the result is the first checkpoint from
    // level 9 on.
    return FirstCheckPointAbove(std::max(UserProperty::LevelCheckPoint(), UserProperty::Level() + 1), mapIndex);
}

const LevelsData* MapsConfig::GetFirstCheckPoint(int mapIndex) const {
    // The lowest int as the bound lets the first checkpoint through whatever its level.
    return FirstCheckPointAbove(std::numeric_limits<int>::min(), mapIndex);
}

const LevelsData* MapsConfig::GetLastLevelOfMap(int mapIndex) const {
    const MapsData* map = GetMapByIndex(mapIndex);
    // back() on an empty list is undefined, hence the check before it.
    return map && !map->Levels.empty() ? &map->Levels.back() : nullptr;
}

const LevelsData* MapsConfig::FirstCheckPointAbove(int level, int mapIndex) const {
    const MapsData* map = GetMapByIndex(mapIndex);
    const auto qualifies = [level](const LevelsData& each) { return each.isCheckPoint && each.Level > level; };
    // The predicate stands in for a field: the first level for which it yields true is the match.
    return map ? FindBy(map->Levels, qualifies, true) : nullptr;
}

void MapsConfig::Fields(FieldList& f) {
    f("Maps", Maps);
}

}  // namespace pelora
