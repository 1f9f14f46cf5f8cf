#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/game/user_property_asset.h"
#include "definitions/records/group_asset.h"

namespace pelora {

/// The name shown for a condition that is not there.
inline constexpr char kNoCondition[] = "No Condition";

/// The conditions on one stat.
struct UnlockConditionGroup : StatGroup {
    using StatGroup::StatGroup;
};

/// A threshold on one of the player's stats.
struct UnlockConditionDetail : BaseData {
    std::string displayName;
    int groupId = 0;
    int statId = 0;
    int requireValue = 0;

    using BaseData::BaseData;
    /// Whether the player's stat `statId`, as `statOf` reads it, has reached the threshold. The stat that groups the
    /// condition may be another.
    bool Satify(const std::function<StatValue(int statId)>& statOf) const {
        return statOf(statId).AsInt() >= requireValue;
    }
    void Fields(FieldList& f);
};

enum class UnlockContentType { None = -1, Item, Feature };
constexpr std::string_view EnumNames(UnlockContentType) {
    return "None = -1, Item, Feature";
}

/// An item or a feature, together with the condition that unlocks it. Whatever is not an `Item` is a feature.
struct UnlockContentDetail : BaseData {
    UnlockContentType type = UnlockContentType::Item;
    /// Takes the place of the content's own icon.
    Sprite icon;
    int conditionId = kNoId;
    int itemDefinitionId = kNoId;
    int contentId = kNoId;

    using BaseData::BaseData;

    const UnlockConditionDetail* UnlockCondition() const;
    /// For this run only: `conditionId` stays as it is.
    void SetUnlockCondition(const UnlockConditionDetail* condition) { condition_ = condition; }
    std::string UnlockConditionName() const;
    std::string UnlockConditionDisplayName() const;

    Sprite Icon() const;
    Template Prefab() const;
    std::string DisplayName() const;

    void Fields(FieldList& f);

private:
    const UnlockConditionDetail* condition_ = nullptr;
};

/// What the player unlocks as stats grow. The conditions are grouped by their stat.
class UnlockContentAsset : public BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
public:
    std::list<UnlockContentDetail> unlockContents;

    void Init() override;
    int GetGroupId(const UnlockConditionDetail& condition) const override { return condition.groupId; }

    std::vector<int> StatIds() const;
    const UnlockConditionDetail* FindCondition(int unlockConditionId) const { return Find(unlockConditionId); }
    std::vector<const UnlockConditionDetail*> FindConditions(int statId) const { return FindByGroup(statId); }
    /// Of two contents with one id, the later.
    const UnlockContentDetail* FindContent(int unlockContentId) const;

    /// Throws `std::invalid_argument` when the id is taken.
    UnlockContentDetail& AddContent(UnlockContentDetail unlockContent);
    void RemoveContent(int unlockContentId);

    /// Lists the content on the progression level that its condition stands for, and on no other.
    void UpdateLinkedProgress(const UnlockContentDetail& unlockContent) const;

    void Fields(FieldList& f);

private:
    std::unordered_map<int, const UnlockContentDetail*> unlockContentMap_;
};

}  // namespace pelora
