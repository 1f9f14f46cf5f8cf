/*
 * Maps quests, their groups and the kinds of group to content keys, and finds what a layer holds
 * for a quest group.
 */
#include "definitions/features/quest_asset.h"

#include "definitions/layers/layer_asset.h"

namespace pelora {

// An unknown layer and a layer without this group both give null. The group's `layerEnabled` is
// not consulted here, so a result does not mean that the group allows layers.
const QuestGroupLayer* QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
    const LayerDetail* layer = GetLayerById(layerId);
    return layer ? FindBy(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

void QuestDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("groupId", groupId);
    f("displayName", displayName);
    f("description", description);
    f("icon", icon);
    f("activeOnLoad", activeOnLoad);
    f("removeOnClaimed", removeOnClaimed);
    f("showAlways", showAlways);
    f("serverId", serverId);
    f("require", require);
    // The key and the member differ because `requires` is a keyword since C++20. Both this and
    // `require` are listed whatever `useMultiActions` says, so switching the flag does not drop
    // the other from written content.
    f("requires", requireAny);
    f("useMultiActions", useMultiActions);
    f("statRequire", statRequire);
    f("reward", reward);
    f("activeOnCompleteds", activeOnCompleteds);
    f("slot", slot);
    f("point", point);
    f("pointEnabled", pointEnabled);
    f("silent", silent);
    f("isNavigation", isNavigation);
    f("navigationId", navigationId);
}

void QuestRefreshConfig::Fields(FieldList& f) {
    f("type", type);
    f("period", period);
    f("maxQuest", maxQuest);
}

void QuestGroupDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("refreshConfig", refreshConfig);
    f("activeOnLoad", activeOnLoad);
    f("removeOnCompleted", removeOnCompleted);
    f("layerEnabled", layerEnabled);
    f("serverId", serverId);
    f("type", type);
    f("pointIcon", pointIcon);
    f("pointEnabled", pointEnabled);
    f("pointRewardOnly", pointRewardOnly);
    f("pointAutoClaimed", pointAutoClaimed);
    f("pointRewards", pointRewards);
    f("activeOnCompleteds", activeOnCompleteds);
    f("drawMethod", drawMethod);
    f("silent", silent);
}

void QuestGroupDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("period", period);
}

// Both bases have a `Fields`; without this one, a call on the asset would be ambiguous, and
// leaving out either line would lose that base's part of the content.
void QuestAsset::Fields(FieldList& f) {
    BaseGroupAsset::Fields(f);
    LayeredAsset::Fields(f);
}

}  // namespace pelora
