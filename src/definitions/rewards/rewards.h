#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/items/distinct.h"
#include "definitions/records/ids.h"
#include "engine/core/template.h"
#include "engine/graphics/sprite.h"
#include "foundation/helpers/range.h"

namespace pelora {

/// Something that the player can be given. What `contentId` names depends on the kind; when it names nothing, the
/// reward has no icon and an empty name.
class BaseReward {
public:
    int contentId = kNoId;
    /// Takes the place of the content's own icon.
    Sprite icon;
    Range amount{1, 1};
    /// Shows the amount as a range.
    bool useRange = false;

    virtual ~BaseReward() = default;

    Sprite Icon() const { return icon ? icon : ContentIcon(); }
    virtual std::string DisplayName() const = 0;
    virtual std::string AmountString() const;
    /// Draws anew at every call.
    virtual int Amount() const { return amount.RandomInt(); }
    /// The view that stands for the reward, if it has one.
    virtual Template Prefab() const { return {}; }

    /// A copy of the same kind.
    std::shared_ptr<BaseReward> Clone() const;

    virtual std::string_view TypeName() const = 0;
    static std::shared_ptr<BaseReward> MakeByTypeName(std::string_view name);
    virtual void Fields(FieldList& f);

private:
    virtual Sprite ContentIcon() const = 0;
};

class CurrencyReward : public BaseReward {
public:
    std::string DisplayName() const override;
    std::string_view TypeName() const override { return "pelora.CurrencyReward"; }

private:
    Sprite ContentIcon() const override;
};

enum class ItemRewardType { Specific, Random };
constexpr std::string_view EnumNames(ItemRewardType) {
    return "Specific, Random";
}

/// A particular item, or a draw from a random table.
class ItemReward : public BaseReward {
public:
    ItemRewardType type = ItemRewardType::Specific;
    int definitionId = kNoId;
    /// The values that the granted item must carry.
    std::vector<DistinctStat> stats;
    float probability = 1;

    /// Draws whether the reward is granted this time.
    bool RandomAbilityAdd() const;

    std::string DisplayName() const override;
    Template Prefab() const override;
    std::string_view TypeName() const override { return "pelora.ItemReward"; }
    void Fields(FieldList& f) override;

private:
    Sprite ContentIcon() const override;
};

class ChestReward : public BaseReward {
public:
    /// Gives the chest's key rather than opening it.
    bool useKey = false;

    std::string DisplayName() const override;
    std::string_view TypeName() const override { return "pelora.ChestReward"; }
    void Fields(FieldList& f) override;

private:
    Sprite ContentIcon() const override;
};

enum class ApplyType { Override, Addition };
constexpr std::string_view EnumNames(ApplyType) {
    return "Override, Addition";
}

/// Sets one of the player's stats to `value`, or adds `value` to it. `amount` plays no part.
class StatReward : public BaseReward {
public:
    std::string displayName;
    int value = 0;
    ApplyType applyType = ApplyType::Override;

    std::string DisplayName() const override { return displayName; }
    std::string AmountString() const override { return std::to_string(value); }
    int Amount() const override { return value; }
    std::string_view TypeName() const override { return "pelora.StatReward"; }
    void Fields(FieldList& f) override;

private:
    Sprite ContentIcon() const override;
};

}  // namespace pelora
