/*
 * Ties items and features to the conditions that unlock them, and keeps the progression levels'
 * lists of content in step with those conditions. Contents live in a std::list, with a map from id
 * to pointer beside it for lookup; Init builds that map, and adding and removing must change both.
 * UpdateLinkedProgress writes into the groups of StatProgressAsset, not into this asset.
 */
#include "definitions/features/unlock_content_asset.h"

#include <stdexcept>

#include "definitions/features/stat_progress_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/items/item_asset.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

void Unlist(int contentId, StatProgressGroupDetail& group) {
    // Removes every occurrence, so listing a content again afterwards leaves no duplicate.
    for (ProgressDetail& level : group.progresses) std::erase(level.unlockContentIds, contentId);
}

void ListAtPoints(int contentId, StatProgressGroupDetail& group, int points) {
    // Needs a level at exactly these points. With levels at 100 and 250, a value of 200 lists the
    // content nowhere.
    ProgressDetail* level = FindBy(group.progresses, &ProgressDetail::requireValue, points);
    if (level) level->unlockContentIds.push_back(contentId);
}

}  // namespace

const UnlockConditionDetail* UnlockContentDetail::UnlockCondition() const {
    // A condition set for this run wins over the stored id. Only its pointer is kept, so it has to
    // outlive its use here.
    return condition_ ? condition_ : UnlockContentAsset::Ins().FindCondition(conditionId);
}

std::string UnlockContentDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : kNoCondition;
}

std::string UnlockContentDetail::UnlockConditionDisplayName() const {
    return UnlockCondition() ? UnlockCondition()->displayName : kNoCondition;
}

Sprite UnlockContentDetail::Icon() const {
    if (icon) return icon;
    if (type == UnlockContentType::Item) return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::icon);
    return FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::icon);
}

Template UnlockContentDetail::Prefab() const {
    if (type == UnlockContentType::Item) return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::UIPrefab);
    // An unknown feature, or one whose prefab is not found, ends in an empty Template instead of a
    // null dereference.
    const Template* view = FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::uiPrefab).Find();
    return view ? *view : Template();
}

std::string UnlockContentDetail::DisplayName() const {
    if (type == UnlockContentType::Item) return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::displayName);
    return FieldOf(GameDefinitionAsset::Ins().FindFeature(contentId), &FeatureConfig::displayName);
}

void UnlockContentAsset::Init() {
    BaseGroupAsset::Init();
    // Cleared first, since pointers from an earlier run may name records that are gone. Contents
    // put into `unlockContents` directly are not found by id until this has run.
    unlockContentMap_.clear();
    for (const UnlockContentDetail& content : unlockContents) unlockContentMap_[content.id] = &content;
}

std::vector<int> UnlockContentAsset::StatIds() const {
    return ListExt::Map(groupMap_, [](const auto& entry) { return entry.first; });
}

const UnlockContentDetail* UnlockContentAsset::FindContent(int unlockContentId) const {
    const auto found = unlockContentMap_.find(unlockContentId);
    return found == unlockContentMap_.end() ? nullptr : found->second;
}

UnlockContentDetail& UnlockContentAsset::AddContent(UnlockContentDetail unlockContent) {
    if (FindContent(unlockContent.id)) throw std::invalid_argument("There already is unlock content of that id");
    UnlockContentDetail& added = unlockContents.emplace_back(std::move(unlockContent));
    // The map can hold the address because a std::list does not move its elements as it grows.
    unlockContentMap_[added.id] = &added;
    return added;
}

void UnlockContentAsset::RemoveContent(int unlockContentId) {
    // The record is found through the map, so the map entry has to go second. Leaving it would
    // make FindContent return a dangling pointer.
    EraseRecord(unlockContents, FindContent(unlockContentId));
    unlockContentMap_.erase(unlockContentId);
}

void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& unlockContent) const {
    std::list<StatProgressGroupDetail>& progressions = StatProgressAsset::Ins().groups;
    // Goes by the stored `conditionId`; a condition set for this run only has no effect on the
    // lists.
    const UnlockConditionDetail* condition = FindCondition(unlockContent.conditionId);
    for (StatProgressGroupDetail& group : progressions) {
        // Without a condition the content is taken off the levels of every group, and nothing is
        // listed again.
        if (!condition) Unlist(unlockContent.id, group);
        if (!condition || group.statId != condition->statId) continue;

        // Linked groups keep their content lists on the group of the points stat, so that is the
        // one to clear and refill.
        auto* linked = group.linkedProgress ? FindBy(progressions, &StatGroup::statId, group.progressId) : nullptr;
        Unlist(unlockContent.id, linked ? *linked : group);
        if (!linked) {
            ListAtPoints(unlockContent.id, group, condition->requireValue);
        } else if (const ProgressDetail* level = group.FindByStatValue(condition->requireValue)) {
            // The condition names a level here, which is first turned into points. If it asks for
            // level 3 and level 3 starts at 250, the content goes on the linked level whose
            // threshold is 250. If this group has no such level, the content stays unlisted.
            ListAtPoints(unlockContent.id, *linked, level->requireValue);
        }
    }
}

void UnlockConditionDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("displayName", displayName);
    f("groupId", groupId);
    f("statId", statId);
    f("requireValue", requireValue);
}

void UnlockContentDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("type", type);
    f("icon", icon);
    f("conditionId", conditionId);
    f("itemDefinitionId", itemDefinitionId);
    f("contentId", contentId);
}

void UnlockContentAsset::Fields(FieldList& f) {
    BaseGroupAsset::Fields(f);
    f("unlockContents", unlockContents);
}

}  // namespace pelora
