// The hub's handlers of the player's stats: they keep layers, locks and tracks in step with them.

#include <algorithm>
#include <set>

#include "core/core_handler.h"
#include "definitions/features/unlock_content_asset.h"
#include "definitions/layers/layer_asset.h"
#include "progression/group_scopes.h"
#include "progression/tracks/user_progress.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using Track = StatProgressGroupDetail;

int Stat(int statId) {
    return UserData::Stat(statId).AsInt();
}

// The layer helper gets the stat's id together with its value, so one handler serves every layer
// group.
void OnLayerStatUpdated(int statId) {
    LayerHelper::UpdateActiveLayer(statId, UserData::Stat(statId));
}

/// Each condition of the group reads the stat that it compares, which need not be the group's.
void UpdateUnlockCondition(int groupId) {
    // This starts as all the conditions of the group, and becomes the met ones only after the
    // erase below.
    std::vector<const UnlockConditionDetail*> met = UnlockContentAsset::Ins().FindConditions(groupId);
    // A group without conditions stops here, before the loop over the features, so it cannot
    // unlock a feature that has no condition.
    if (met.empty()) return;
    const auto statOf = [](int statId) { return UserData::Stat(statId); };
    std::erase_if(met, [&](const auto* condition) { return !condition->Satify(statOf); });

    for (Feature& feature : UserData::Ins().Features()) {
        const auto* condition = UnlockContentAsset::Ins().FindCondition(feature.Config()->unlockConditionId);
        // Conditions are matched by address, so both lookups must give pointers to the same
        // records. A locked feature whose condition cannot be found opens on the first run that
        // gets this far, whichever group it was for.
        if (feature.Locked() && (!condition || std::ranges::count(met, condition) > 0)) feature.Unlock();
    }

    std::vector<Item*> items;
    for (const UnlockConditionDetail* condition : met) {
        std::ranges::copy(UserInventory::Ins().UnlockItems(condition), std::back_inserter(items));
    }
    if (!items.empty()) UserInventory::Ins().onItemsUnlocked(items);
}

void UpdateActiveProgress(const Track& track) {
    UserProgress::Ins().UnlockProgress(track.id, track.FindByRequireValue(Stat(track.statId)));
}

/// The points keep growing across the levels, and the level follows them.
void FollowTotalPoints(const Track& track) {
    const int level = Stat(track.statId);
    // For a total of 250 and steps that require 100, 200 and 300, the level comes from the step
    // for 200.
    const ProgressDetail* reached = track.FindByRequireValue(Stat(track.progressId));
    if (!reached) return;

    const ProgressDetail* current = track.FindByStatValue(level);
    // A level that may not be lost pulls the points back up instead. At level 3, which requires
    // 300, a fall to 250 points reaches only level 2, so the points are set to 300 and the level
    // stays.
    if (reached->statValue < level && current && !current->downgradable) {
        UserData::SetStat(track.progressId, current->requireValue);
    } else if (reached->statValue != level) {
        // This writes the level that was reached directly, so one large gain can pass several
        // levels, and a downgradable level can fall.
        UserData::SetStat(track.statId, reached->statValue);
    }
    UserProgress::Ins().UnlockProgress(track.id, reached);
}

/// Each level uses up its points. Taking them runs this again, for the level after.
void SpendPointsOnLevel(const Track& track) {
    const int points = Stat(track.progressId);
    const ProgressDetail* next = track.FindByStatValue(TruncateToInt(Stat(track.statId) + 1.0));
    if (!next || points <= next->requireValue) return;
    // The level has to be written before the points. Writing the points starts the next run, which
    // must already see the new level, or it would charge for the same one twice. At level 2 with
    // 130 points and a next level that requires 100, this leaves level 3 and 30 points.
    UserData::SetStat(track.statId, next->statValue);
    UserData::SetStat(track.progressId, points - next->requireValue);
}

void UpdatePassiveProgress(const Track& track) {
    track.accumulatable ? FollowTotalPoints(track) : SpendPointsOnLevel(track);
    // The linked track comes last, so it reads its stat after this track has settled its level and
    // points.
    if (const Track* linked = track.LinkedGroup()) UpdateActiveProgress(*linked);
}

/// Unlocks a track's premium side, with every step whose `measure` its own stat has reached. False if it was unlocked.
bool UnlockPremiumSide(const Track& track, int ProgressDetail::* measure) {
    // A side that is already open ends the call here, so later changes of the premium stat do not
    // grant the steps again.
    if (!UserProgress::Ins().UnlockPremium(track.id)) return false;
    std::vector<const ProgressDetail*> reached;
    for (const ProgressDetail& step : track.progresses) {
        // The measure must be in the unit of the track's own stat. A passive track's stat is a
        // level: at 3 it takes the steps with `statValue` 1 to 3. An active track's stat is an
        // amount: at 250 it takes those that require 100 and 200, but not 300.
        if (step.*measure <= Stat(track.statId)) reached.push_back(&step);
    }
    UserProgress::Ins().UnlockProgresses(track.id, reached, true);
    return true;
}

bool HoldsPremium(const Track& track) {
    return UserData::Stat(track.premiumStatId) == 1;
}

void UpdatePremiumActiveProgress(const Track& track) {
    if (HoldsPremium(track)) UnlockPremiumSide(track, &ProgressDetail::requireValue);
}

void UpdatePremiumPassiveProgress(const Track& track) {
    // The linked track's premium side is tried only in the run that opens this one, because a
    // second run returns here.
    if (!HoldsPremium(track) || !UnlockPremiumSide(track, &ProgressDetail::statValue)) return;
    if (const Track* linked = track.LinkedGroup()) UnlockPremiumSide(*linked, &ProgressDetail::requireValue);
}

}  // namespace

void CoreHandler::FollowStats() {
    const auto follow = [this](int statId, auto handler, auto subject) {
        // Optional stats, such as the premium stat of a track that has none, are left out here, so
        // the callers need not check.
        if (statId == kNoId) return;
        // The handler and its subject are copied into the callback. A track is passed as a
        // reference wrapper, so the callback still reads the asset's own record, which must
        // outlive the subscription.
        UserData::Ins().Subscribe(IdScope(statId), {*this, [=](BaseUserData&) { handler(subject); }}, true);
    };

    for (const LayerGroup& group : LayerAsset::Ins().groups) follow(group.statId, OnLayerStatUpdated, group.statId);
    for (const int groupId : UnlockContentAsset::Ins().StatIds()) {
        // The set keeps a stat from being followed twice for one group. Group 5 with conditions on
        // stats 5, 7 and 7 follows 5 and 7, once each.
        std::set<int> compared{groupId};
        for (const UnlockConditionDetail* condition : UnlockContentAsset::Ins().FindConditions(groupId)) {
            compared.insert(condition->statId);
        }
        for (const int statId : compared) follow(statId, UpdateUnlockCondition, groupId);
    }
    for (const Track& track : StatProgressAsset::Ins().groups) {
        if (track.type == StatProgressType::Passive) {
            // A passive track listens to its points and works out the level from them, while an
            // active one listens to the very stat that it measures.
            follow(track.progressId, UpdatePassiveProgress, std::cref(track));
            follow(track.premiumStatId, UpdatePremiumPassiveProgress, std::cref(track));
        } else if (track.type == StatProgressType::Active) {
            follow(track.statId, UpdateActiveProgress, std::cref(track));
            follow(track.premiumStatId, UpdatePremiumActiveProgress, std::cref(track));
        }
    }
}

}  // namespace pelora
