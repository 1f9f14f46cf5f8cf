#pragma once

#include <concepts>
#include <string>

#include "engine/data/fields.h"

namespace pelora {

/// The id of nothing in a record, and of anything in a game action.
inline constexpr int kNoId = -1;

// An id travels in a type of its own, so that a currency's cannot be passed for a quest's. Each converts to and from
// int, and its text is the scope under which the thing it names is observed.

// What both kinds share: the id reads as its own number.
#define PELORA_ID_VALUE(own)         \
    constexpr operator int() const { \
        return own;                  \
    }                                \
    std::string ToString() const {   \
        return std::to_string(own);  \
    }

#define PELORA_ID(Type, own)                  \
    struct Type {                             \
        int own = 0;                          \
        constexpr Type() = default;           \
        constexpr Type(int own) : own(own) {} \
        PELORA_ID_VALUE(own)                  \
        void Fields(FieldList& f) {           \
            f(#own, own);                     \
        }                                     \
    }

// An id that also names its group. The group counts in comparing two of them, and nowhere else.
#define PELORA_PAIR_ID(Type, group, own)                                 \
    struct Type {                                                        \
        int group = 0;                                                   \
        int own = 0;                                                     \
        constexpr Type() = default;                                      \
        constexpr Type(int own) : group(kNoId), own(own) {}              \
        constexpr Type(int group, int own) : group(group), own(own) {}   \
        PELORA_ID_VALUE(own)                                             \
        constexpr bool operator==(std::same_as<Type> auto other) const { \
            return group == other.group && own == other.own;             \
        }                                                                \
        void Fields(FieldList& f) {                                      \
            f(#group, group);                                            \
            f(#own, own);                                                \
        }                                                                \
    }

PELORA_ID(CurrencyId, id);
PELORA_ID(ItemDefinitionId, id);
PELORA_ID(ItemRandomId, id);
PELORA_ID(QuestGroupId, groupId);
PELORA_ID(ActionId, id);
PELORA_ID(AchievementGroupId, groupId);
PELORA_ID(ShopId, id);
PELORA_ID(ChestId, id);
PELORA_ID(IAPGroupId, id);
PELORA_ID(LocationId, id);
PELORA_ID(NavigationId, id);
PELORA_ID(NavigationPathId, id);
PELORA_ID(UserStatId, id);
PELORA_ID(UserAttributeId, id);
PELORA_ID(SpinId, id);
PELORA_ID(TutorialId, id);
PELORA_ID(FeatureId, id);
PELORA_PAIR_ID(ItemId, definitionId, id);
PELORA_PAIR_ID(QuestId, groupId, id);
PELORA_PAIR_ID(AchievementId, groupId, id);
PELORA_PAIR_ID(SpinItemId, spinId, id);
PELORA_PAIR_ID(TutorialStepId, tutorialId, stepId);
PELORA_PAIR_ID(IAPPackageIdFields, groupId, id);

#undef PELORA_ID
#undef PELORA_PAIR_ID
#undef PELORA_ID_VALUE

/// Unlike the other ids this is a record, equal only to itself. Compare `id` to ask whether two name one package.
struct IAPPackageId : IAPPackageIdFields {
    using IAPPackageIdFields::IAPPackageIdFields;
    bool operator==(const std::same_as<IAPPackageId> auto& other) const { return this == &other; }
};

}  // namespace pelora
