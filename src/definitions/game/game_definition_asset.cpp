/*
 * Holds the game's currencies, features and actions, fills in the built-in ones, and converts
 * amounts between currencies. Init seeds a list only when it is empty, so entries that are already
 * there are not duplicated or overwritten. The seeded records carry the fixed ids declared with
 * their types, by which other code can refer to them.
 */
#include "definitions/game/game_definition_asset.h"

#include <cmath>

namespace pelora {

const CurrencyDefinition* CurrencyDefinition::Find(int id) {
    return GameDefinitionAsset::Ins().FindCurrency(id);
}

void GameDefinitionAsset::Init() {
    if (features.empty()) {
        SeedFeature(FeatureConfig::kOnlineReward, "OnlineReward");
        SeedFeature(FeatureConfig::kAchievement, "Achievement");
        SeedFeature(FeatureConfig::kArena, "Arena");
        SeedFeature(FeatureConfig::kGatcha, "Gatcha");
    }
    if (currencies.empty()) {
        // The constructor takes only the id and name, so the type is set on the reference that
        // emplace_back returns.
        currencies.emplace_back(CurrencyDefinition::kCash, "Cash").type = CurrencyType::Hard;
        currencies.emplace_back(CurrencyDefinition::kCoin, "Coin").type = CurrencyType::Soft;
    }
    if (actions.empty()) {
        SeedAction(ActionDefinition::kLoginDay, "Login Day", ActionParamType::None);
        SeedAction(ActionDefinition::kUseCurrency, "Use Currency", ActionParamType::Currency);
        SeedAction(ActionDefinition::kOpenChest, "Open Chest", ActionParamType::Chest);
        SeedAction(ActionDefinition::kCompleteQuestInGroup, "Complete Quest In Group", ActionParamType::QuestGroup);
        SeedAction(ActionDefinition::kCompleteTutorial, "Complete Tutorial", ActionParamType::Tutorial);
    }
    // Tested apart from the block above, so that a list which already has other actions still
    // receives this one. A freshly seeded list gets it here too, and a second Init finds it and
    // adds nothing.
    if (!FindAction(ActionDefinition::kGainCurrency)) {
        SeedAction(ActionDefinition::kGainCurrency, "Gain Currency", ActionParamType::Currency);
    }
}

void GameDefinitionAsset::SeedFeature(int id, std::string name) {
    // Seeded features have their names locked against editing.
    features.emplace_back(id, std::move(name)).canEditName = false;
}

void GameDefinitionAsset::SeedAction(int id, std::string name, ActionParamType firstParam) {
    ActionDefinition& action = actions.emplace_back(id, std::move(name));
    action.deletable = false;
    // Only the first argument gets a type; the other two keep the zero value of the array, which
    // is `None`.
    action.paramTypes[0] = firstParam;
}

std::vector<const CurrencyDefinition*> GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
    std::vector<const CurrencyDefinition*> found;
    for (const CurrencyDefinition& currency : currencies) {
        // The pointers refer to the records in `currencies` and are valid only as long as those
        // stay in place.
        if (currency.type == type) found.push_back(&currency);
    }
    return found;
}

// Scales `valueGet` by `srcValue` over `destValue` and rounds up. At a rate of 1 to 10, an amount
// of 25 gives 2.5 and so 3.
double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const {
    for (const CurrencyExchange& rate : currencyExchanges) {
        // A rate counts in one direction only; the reverse needs an entry of its own. The first
        // match in the list decides.
        if (rate.srcCurrency != srcCurrency || rate.destCurrency != destCurrency) continue;
        // Narrowed to float before the division, so products above 16,777,216 may lose single
        // units and the rounded result can shift.
        const auto product = static_cast<float>(rate.srcValue * valueGet);
        return TruncateToInt(std::ceil(product / static_cast<float>(rate.destValue)));
    }
    // Without a rate the amount comes back unchanged, fraction included.
    return valueGet;
}

void FeatureConfig::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("displayName", displayName);
    f("icon", icon);
    f("uiPrefab", uiPrefab);
    f("locked", locked);
    f("unlockConditionId", unlockConditionId);
    f("description", description);
    f("canEditName", canEditName);
}

void CurrencyDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("type", type);
    f("numericType", numericType);
    f("icon", icon);
    f("bigIcon", bigIcon);
    f("initialValue", initialValue);
    f("maxValue", maxValue);
    f("description", description);
    f("growOverTime", growOverTime);
    f("growValue", growValue);
    f("growMaxValue", growMaxValue);
    f("growPeriod", growPeriod);
    f("sync", sync);
}

void CurrencyDetail::Fields(FieldList& f) {
    BaseDetail::Fields(f);
    f("value", value);
}

void CurrencyExchange::Fields(FieldList& f) {
    f("srcCurrency", srcCurrency);
    f("destCurrency", destCurrency);
    f("srcValue", srcValue);
    f("destValue", destValue);
}

void GameDefinitionAsset::Fields(FieldList& f) {
    f("features", features);
    f("currencies", currencies);
    f("currencyExchanges", currencyExchanges);
    f("actions", actions);
    f("enums", enums);
    f("locations", locations);
    f("events", events);
    f("categories", categories);
}

}  // namespace pelora
