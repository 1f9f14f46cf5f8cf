/*
 * Keeps the points, claimed milestones and round state of one quest group, and picks the reward
 * that its quests pay. It tells `UserQuest` of a claimed milestone, but changes to the points
 * reach only the group's own callback, so the caller announces those to the store.
 */
#include "progression/quests/quest_group.h"

#include <algorithm>

#include "definitions/layers/layer_asset.h"
#include "progression/group_scopes.h"
#include "progression/quests/user_quest.h"

namespace pelora {

void QuestGroup::Fields(FieldList& f) {
    GroupObject::Fields(f);
    f("layerId", layerId);
    f("refreshTime", refreshTime);
    f("point", point);
    f("completed", completed);
    f("removed", removed);
    f("pointClaimeds", pointClaimeds);
    f("removedQuests", removedQuests);
}

bool QuestGroup::CanClaim(int milestone) const {
    return std::ranges::count(pointClaimeds, milestone) == 0;
}

void QuestGroup::DoClaim(int milestone) {
    if (!CanClaim(milestone)) return;
    pointClaimeds.push_back(milestone);

    // Saved with the reward, which the milestone bar grants within the same `SaveTogether`.
    UserQuest& store = UserQuest::Ins();
    store.SaveAndNotify({IdScope(id)});
    store.onGroupUpdated(*this);
}

// Falls back to the quest's own reward when no layer is set, the layer lacks this group, or the
// group's layer does not list the quest.
const RewardDetail& QuestGroup::GetReward(const Quest& quest) const {
    const QuestGroupLayer* layer = layerId == kNoId ? nullptr : QuestAsset::Ins().GetQuestGroupLayer(layerId, id);
    const QuestLayer* entry = layer ? FindBy(layer->quests, &QuestLayer::questId, quest.detailId) : nullptr;
    return entry ? entry->reward : quest.Detail()->reward;
}

// From 5 points, adding -8 stores 0 and calls back with 5 and 0.
void QuestGroup::AddPoint(int value) {
    const int lastPoint = point;
    point = std::max(0, point + value);
    onPointUpdated(lastPoint, point);
}

void QuestGroup::Reset() {
    layerId = kNoId;
    completed = false;
    point = 0;
    pointClaimeds.clear();
}

void QuestGroup::Notify() const {
    UserQuest::Ins().Notify({IdScope(id)});
}

}  // namespace pelora
