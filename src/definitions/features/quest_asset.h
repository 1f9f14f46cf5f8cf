#pragma once

#include <string>
#include <vector>

#include "definitions/game/actions.h"
#include "definitions/layers/layered_asset.h"
#include "definitions/records/group_asset.h"
#include "definitions/records/limits.h"
#include "definitions/rewards/reward_detail.h"

namespace pelora {

struct QuestGroupLayer;

/// Asks for game actions or for a threshold on a stat, and grants a reward when it is claimed.
struct QuestDetail : BaseData {
    int groupId = 0;
    std::string displayName;
    std::string description;
    Sprite icon;
    /// Starts together with its group.
    bool activeOnLoad = true;
    bool removeOnClaimed = false;
    /// Is always among the quests that a renewal picks.
    bool showAlways = false;
    int serverId = 0;
    ActionRequire require;
    /// Counts instead of `require` when `useMultiActions` is set. Its key in content is "requires".
    ActionRequires requireAny;
    bool useMultiActions = false;
    StatRequireDetail statRequire;
    RewardDetail reward;
    /// The quests of the same group that start when this one is claimed.
    std::vector<int> activeOnCompleteds;
    int slot = 0;
    int point = 0;
    bool pointEnabled = false;
    /// The progress drawer passes over it.
    bool silent = false;
    bool isNavigation = false;
    int navigationId = 0;

    QuestDetail() = default;
    QuestDetail(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}
    void Fields(FieldList& f);
};

enum class QuestRefeshType { None, OnTime, OnCompleted };
constexpr std::string_view EnumNames(QuestRefeshType) {
    return "None, OnTime, OnCompleted";
}

/// When a group's quests are renewed.
struct QuestRefreshConfig {
    QuestRefeshType type = QuestRefeshType::None;
    PeriodConfig period;
    /// When above 0, how many quests a renewal makes.
    int maxQuest = -1;

    bool Enabled() const { return type != QuestRefeshType::None; }
    void Fields(FieldList& f);
};

enum class QuestGroupType { List, Slot };
constexpr std::string_view EnumNames(QuestGroupType) {
    return "List, Slot";
}

enum class DrawMethod { Table, Tab };
constexpr std::string_view EnumNames(DrawMethod) {
    return "Table, Tab";
}

/// Quests that are renewed together, and may collect points towards further rewards.
struct QuestGroupDetail : BaseData {
    QuestRefreshConfig refreshConfig;
    bool activeOnLoad = true;
    bool removeOnCompleted = false;
    bool layerEnabled = false;
    int serverId = 0;
    QuestGroupType type = QuestGroupType::List;
    Sprite pointIcon;
    bool pointEnabled = false;
    /// Claiming a quest gives its points and not its own reward.
    bool pointRewardOnly = false;
    /// Quests that count for points are claimed as soon as they can be.
    bool pointAutoClaimed = false;
    std::vector<PointReward> pointRewards;
    /// The groups that start when this one is completed.
    std::vector<int> activeOnCompleteds;
    DrawMethod drawMethod = DrawMethod::Tab;
    bool silent = false;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// A kind of quest group.
struct QuestGroupDefinition : BaseDefinition {
    int period = -1;

    using BaseDefinition::BaseDefinition;
    void Fields(FieldList& f);
};

/// All quests, in their groups.
class QuestAsset : public BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail>, public LayeredAsset {
public:
    std::vector<const QuestDetail*> Quests() const { return Datas(); }
    int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }
    const QuestGroupLayer* GetQuestGroupLayer(int layerId, int groupId) const;

    void Fields(FieldList& f);
};

}  // namespace pelora
