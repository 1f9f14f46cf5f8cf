#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/records/base_data.h"

namespace pelora {

inline constexpr std::size_t kActionArgumentCount = 3;

/// One countable deed of the player: its kind and up to three particulars. An argument of -1 is not given.
struct ActionData {
    int id = 0;
    int arg1 = kNoId;
    int arg2 = kNoId;
    int arg3 = kNoId;

    bool operator==(const ActionData&) const = default;
};

enum class ActionParamType { None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial };
constexpr std::string_view EnumNames(ActionParamType) {
    return "None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial";
}

/// A kind of game action. Those that the framework raises itself have fixed ids.
struct ActionDefinition : BaseDefinition {
    static constexpr int kLoginDay = 2004625552;
    static constexpr int kUseCurrency = 1980997796;
    static constexpr int kGainCurrency = 1980997797;
    static constexpr int kOpenChest = 234417996;
    static constexpr int kCompleteQuestInGroup = 245162442;
    static constexpr int kCompleteTutorial = 552188841;

    static constexpr ActionData LoginDayAction() { return {kLoginDay}; }
    static constexpr ActionData UseCurrencyAction(int currencyId) { return {kUseCurrency, currencyId}; }
    static constexpr ActionData GainCurrencyAction(int currencyId) { return {kGainCurrency, currencyId}; }
    static constexpr ActionData OpenChestAction(int chestId) { return {kOpenChest, chestId}; }
    static constexpr ActionData CompleteQuestAction(int questGroupId) { return {kCompleteQuestInGroup, questGroupId}; }
    static constexpr ActionData CompleteTutorial(int tutorialId) { return {kCompleteTutorial, tutorialId}; }

    bool deletable = true;
    std::array<ActionParamType, kActionArgumentCount> paramTypes{};
    std::array<int, kActionArgumentCount> enumTypes{};

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
};

/// What a requirement asks of one argument: nothing, at least `content` (`IntValue`), or the id `content`.
struct ActionParam {
    ActionParamType type = ActionParamType::None;
    int content = 0;
    std::string enumType;

    /// An id of -1, on either side, matches every id.
    bool Satify(int value) const;
    void Fields(FieldList& f);
};

/// One action that a requirement accepts.
struct ActionDetail {
    int id = kNoId;
    std::array<ActionParam, kActionArgumentCount> actionParams{};

    ActionDetail() = default;
    explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

    /// Tests the arguments only: whoever asks has already selected by the action's id.
    bool Satify(const ActionData& actionData) const;
    void Fields(FieldList& f);
};

/// Asks for `count` accepted actions.
struct ActionRequire {
    ActionDetail action;
    int count = 1;

    bool Satify(const ActionData& actionData) const { return action.Satify(actionData); }
    void Fields(FieldList& f);
};

/// Asks for `count` actions that any of several alternatives accepts.
struct ActionRequires {
    std::vector<ActionDetail> actions;
    int count = 1;

    bool Satify(const ActionData& actionData) const;
    void Fields(FieldList& f);
};

/// A threshold on one of the player's stats.
struct StatRequireDetail {
    int statId = kNoId;
    std::int64_t value = 1;

    bool Satify(std::int64_t current) const { return current >= value; }
    void Fields(FieldList& f);
};

}  // namespace pelora
