/*
 * Turns points into levels and levels into spans of points. StatProgressAsset finds the group of a
 * stat and passes the question on to it; the group searches its `progresses`, and a level reaches
 * its group, conditions and contents by id through the singletons. Groups that are linked share
 * points: the `progressId` of one is the `statId` of the other. The searches rely on `progresses`
 * being in ascending order of `requireValue`.
 */
#include "definitions/features/stat_progress_asset.h"

#include <stdexcept>

#include <fmt/format.h>

#include "definitions/features/unlock_content_asset.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

// Compares addresses, not values, so `level` must point into `levels` itself. A copy of a level
// gives null, as do a null `level` and the last one. Starting at 1 lets an empty or single-entry
// list fall straight through.
const ProgressDetail* After(const ProgressDetail* level, const std::vector<ProgressDetail>& levels) {
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (&levels[i - 1] == level) return &levels[i];
    }
    return nullptr;
}

}  // namespace

const StatProgressGroupDetail* ProgressDetail::Group() const {
    return StatProgressAsset::Ins().FindGroup(groupId);
}

// Works only on a level that lives in its group's list, since After looks for this very object.
// Null also when `groupId` names no group.
const ProgressDetail* ProgressDetail::Next() const {
    const StatProgressGroupDetail* group = Group();
    return group ? After(this, group->progresses) : nullptr;
}

float ProgressDetail::StepToNext() const {
    const ProgressDetail* next = Next();
    // Widened to 64 bits first, because the gap between two int thresholds can exceed an int. From
    // a threshold of 100 to one of 250 the step is 150.
    return next ? static_cast<float>(std::int64_t{next->requireValue} - requireValue) : 0;
}

std::vector<const UnlockContentDetail*> ProgressDetail::UnlockContents() const {
    return ListExt::Map(unlockContentIds,
                        [](int contentId) { return UnlockContentAsset::Ins().FindContent(contentId); });
}

void ProgressDetail::SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents) {
    // A null content is kept as `kNoId` rather than dropped, so the ids stay in step with the
    // positions in `contents`.
    unlockContentIds = ListExt::Map(contents, [](const BaseData* content) { return content ? content->id : kNoId; });
}

const UnlockConditionDetail* ProgressDetail::UnlockCondition() const {
    return UnlockContentAsset::Ins().FindCondition(unlockConditionId);
}

void ProgressDetail::SetUnlockCondition(const UnlockConditionDetail* condition) {
    unlockConditionId = condition ? condition->id : kNoId;
}

std::string ProgressDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : kNoCondition;
}

std::string ProgressDetail::ToString() const {
    return fmt::format("({},{})", statValue, requireValue);
}

const ProgressDetail* StatProgressGroupDetail::FindByStatValue(int statValue) const {
    return FindBy(progresses, &ProgressDetail::statValue, statValue);
}

const ProgressDetail* StatProgressGroupDetail::FindByRequireValue(int requireValue) const {
    const ProgressDetail* reached = nullptr;
    // Runs to the end without stopping, so a later match replaces an earlier one. With thresholds
    // 0, 100 and 250, 120 points give the level at 100. Points below the lowest threshold, or an
    // empty list, give null.
    for (const ProgressDetail& level : progresses) {
        if (level.requireValue <= requireValue) reached = &level;
    }
    return reached;
}

// With thresholds 0, 100 and 250, the level at 100 spans 100 to 250 in an accumulating `Passive`
// group, and 0 to 250 in any other.
Range StatProgressGroupDetail::GetRange(int statValue) const {
    const ProgressDetail* level = FindByStatValue(statValue);
    if (!level) return {};
    const int start = level->requireValue;
    // Looks for a strictly higher threshold, so levels that share this one are passed over and do
    // not end the span at once. Taking the first hit as the nearest depends on the ascending
    // order.
    const auto above = std::ranges::find_if(progresses, [&](const auto& each) { return each.requireValue > start; });
    // Nothing lies above the top level, so its span ends at its own threshold: 250 to 250 when
    // accumulating, otherwise 0 to 250.
    const int end = above == progresses.end() ? start : above->requireValue;
    return Range::By(type == StatProgressType::Passive && accumulatable ? start : 0, end);
}

const StatProgressGroupDetail* StatProgressGroupDetail::LinkedGroup() const {
    // `progressId` is the stat that holds this group's points, so the linked group is the one
    // whose own `statId` is that stat.
    return linkedProgress ? StatProgressAsset::Ins().FindGroupByStat(progressId) : nullptr;
}

std::optional<std::vector<const ProgressDetail*>> StatProgressGroupDetail::FindLinkedProgresses(int statValue) const {
    // Callers can tell the two empty answers apart: no value means that the question does not
    // apply to this type, while an empty list means that the level or the linked group was not
    // found, or that no linked level falls inside.
    if (type != StatProgressType::Passive) return std::nullopt;
    std::vector<const ProgressDetail*> within;
    const ProgressDetail* level = FindByStatValue(statValue);
    if (!level || !LinkedGroup()) return within;

    const ProgressDetail* next = After(level, progresses);
    for (const ProgressDetail& linked : LinkedGroup()->progresses) {
        // The span includes its start and excludes its end, so a linked level on a boundary
        // belongs to one level only. Between 100 and 250, linked thresholds of 100 and 200 are in
        // and 250 is left to the next level. The last level has no upper bound.
        const bool beforeNext = !next || linked.requireValue < next->requireValue;
        if (linked.requireValue >= level->requireValue && beforeNext) within.push_back(&linked);
    }
    return within;
}

std::vector<int> StatProgressAsset::StatIds() const {
    return ListExt::Map(groups, &StatGroup::statId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByStat(int statId) const {
    return FindBy(groups, &StatGroup::statId, statId);
}

const StatProgressGroupDetail* StatProgressAsset::FindGroupByProgress(int progressId) const {
    return FindBy(groups, &StatProgressGroupDetail::progressId, progressId);
}

// Gives the lookups by stat below one place to fail, so they can use the group without a null
// check.
const StatProgressGroupDetail& StatProgressAsset::GroupOf(int statId) const {
    const StatProgressGroupDetail* group = FindGroupByStat(statId);
    if (!group) throw std::invalid_argument("Group by stat id does not exists!");
    return *group;
}

const ProgressDetail* StatProgressAsset::Find(int statId, int statValue) const {
    return GroupOf(statId).FindByStatValue(statValue);
}

const ProgressDetail* StatProgressAsset::FindByRequire(int statId, int requireValue) const {
    return GroupOf(statId).FindByRequireValue(requireValue);
}

Range StatProgressAsset::GetRange(int statId, int statValue) const {
    return GroupOf(statId).GetRange(statValue);
}

StatProgressGroupDetail* StatProgressAsset::CreateGroup(const StatDefinition* stat) {
    if (!stat) return nullptr;
    // An existing group is returned as it is: its type is not refreshed and `onGroupChanged` is
    // not raised.
    if (auto* existing = FindBy(groups, &StatGroup::statId, stat->id)) return existing;
    // The groups are in a std::list, so adding one leaves pointers to the others valid.
    StatProgressGroupDetail& group = groups.emplace_back(*stat);
    onGroupChanged();
    return &group;
}

void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
    EraseRecord(groups, FindGroupByStat(stat.id));
    onGroupChanged();
}

// A group copies the stat's `progressType` when it is constructed, so a later change to the stat
// reaches it only through this call. A stat without a group is left alone.
void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) {
    if (auto* group = FindBy(groups, &StatGroup::statId, stat.id)) group->SetType(stat.progressType);
}

void ProgressDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("displayName", displayName);
    f("icon", icon);
    f("groupId", groupId);
    f("statValue", statValue);
    f("downgradable", downgradable);
    f("requireValue", requireValue);
    f("customPrefab", customPrefab);
    f("unlockConditionId", unlockConditionId);
    f("unlockContentIds", unlockContentIds);
    f("reward", reward);
    f("premiumReward", premiumReward);
}

void StatProgressGroupDetail::Fields(FieldList& f) {
    StatGroup::Fields(f);
    f("type", type);
    f("stepValue", stepValue);
    f("bufferedStatId", bufferedStatId);
    f("progressId", progressId);
    f("bufferedProgressId", bufferedProgressId);
    f("accumulatable", accumulatable);
    f("premiumReward", premiumReward);
    f("premiumStatId", premiumStatId);
    f("linkedProgress", linkedProgress);
    f("linkedStatId", linkedStatId);
    f("progresses", progresses);
}

void StatProgressAsset::Fields(FieldList& f) {
    f("groups", groups);
}

}  // namespace pelora
