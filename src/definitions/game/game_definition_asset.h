#pragma once

#include <string>
#include <vector>

#include "definitions/game/actions.h"
#include "definitions/properties/columns.h"
#include "definitions/records/template_name.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// A feature of the game that can be locked, and shown when it unlocks.
struct FeatureConfig : BaseData {
    // The built-in features. Saves refer to them by these ids.
    static constexpr int kOnlineReward = 201;
    static constexpr int kAchievement = 202;
    static constexpr int kArena = 203;
    static constexpr int kGatcha = 204;

    std::string displayName;
    Sprite icon;
    TemplateName uiPrefab;
    bool locked = false;
    int unlockConditionId = kNoId;
    std::string description;
    bool canEditName = true;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

enum class CurrencyType { Hard, Soft };
constexpr std::string_view EnumNames(CurrencyType) {
    return "Hard, Soft";
}

enum class NumericType { Number, BigNumber };
constexpr std::string_view EnumNames(NumericType) {
    return "Number, BigNumber";
}

/// A kind of money. One that grows over time gains a unit every `growPeriod` seconds until it reaches `growMaxValue`.
struct CurrencyDefinition : BaseDefinition {
    // The built-in currencies. Saves refer to them by these ids.
    static constexpr int kCash = 101;
    static constexpr int kCoin = 102;

    CurrencyType type = CurrencyType::Hard;
    NumericType numericType = NumericType::Number;
    Sprite icon;
    /// Shown for rewards and shop entries.
    Sprite bigIcon;
    int initialValue = 0;
    double maxValue = 99'999'999;
    std::string description;
    bool growOverTime = false;
    int growValue = 1;
    int growMaxValue = 20;
    int growPeriod = 600;
    /// Mirrored into the cloud document.
    bool sync = true;

    using BaseDefinition::BaseDefinition;
    static const CurrencyDefinition* Find(int id);
    void Fields(FieldList& f);
};

/// An amount of one currency.
struct CurrencyDetail : BaseDetail<CurrencyDefinition> {
    int value = 0;

    using BaseDetail::BaseDetail;
    void Fields(FieldList& f);
};

/// The rate between two currencies.
struct CurrencyExchange {
    int srcCurrency = 0;
    int destCurrency = 0;
    int srcValue = 1;
    int destValue = 1;

    void Fields(FieldList& f);
};

/// A named event that navigation listens for.
struct GameEvent : BaseData {
    using BaseData::BaseData;
};

/// A named place of the game, at which an offer may be triggered.
struct LocationDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
};

/// The catalogue of the kinds that all other configuration refers to by id.
class GameDefinitionAsset : public SingletonScriptObject<GameDefinitionAsset> {
public:
    std::vector<FeatureConfig> features;
    std::vector<CurrencyDefinition> currencies;
    std::vector<CurrencyExchange> currencyExchanges;
    std::vector<ActionDefinition> actions;
    std::vector<EnumDefinition> enums;
    std::vector<LocationDefinition> locations;
    std::vector<GameEvent> events;
    std::vector<std::string> categories;

    /// Fills each of the lists of features, currencies and actions that is empty with the built-in ones.
    void Init() override;

    const CurrencyDefinition* FindCurrency(int id) const { return FindById(currencies, id); }
    const CurrencyDefinition* FindCurrencyByName(std::string_view name) const { return FindByName(currencies, name); }
    std::vector<const CurrencyDefinition*> FindCurrenciesByType(CurrencyType type) const;
    const ActionDefinition* FindAction(int id) const { return FindById(actions, id); }
    const EnumDefinition* FindEnum(int id) const { return FindById(enums, id); }
    const FeatureConfig* FindFeature(int featureId) const { return FindById(features, featureId); }
    const FeatureConfig* FindFeature(std::string_view featureName) const { return FindByName(features, featureName); }
    const GameEvent* FindGameEvent(int id) const { return FindById(events, id); }

    /// What `valueGet` of the second currency costs in the first, rounded up; `valueGet` itself without a rate.
    double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

    void Fields(FieldList& f);

private:
    void SeedFeature(int id, std::string name);
    void SeedAction(int id, std::string name, ActionParamType firstParam);
};

}  // namespace pelora
