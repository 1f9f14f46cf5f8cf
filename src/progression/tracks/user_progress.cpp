/*
 * Holds a group for each configured track and carries the player's actions through a fixed order:
 * the group changes, the data is marked dirty or saved and observers are told, then an event is
 * raised. Where remote data is stored, the cloud writers hang on those events and send the lists
 * that may have changed. `OnRemoteDataSync` goes the other way: the document's lists replace the
 * local ones, and tracks that it lacks are added to it.
 */
#include "progression/tracks/user_progress.h"

#include "definitions/settings/global_config.h"
#include "progression/cloud_map.h"
#include "progression/group_scopes.h"

namespace pelora {

using remotedata::RemoteProgressGroup;

namespace {

constexpr CloudMap<RemoteProgressGroup> kProgresses{"Progresses", &FirestoreUserData::Progresses};

RemoteProgressGroup ToRemote(const StatProgressGroup& group) {
    return {.Id = group.id,
            .PremiumUnlocked = group.PaidPremium(),
            .CanClaims = group.CanClaims(),
            .Claimeds = group.Claimeds(),
            .PremiumCanClaims = group.PremiumCanClaims(),
            .PremiumClaimeds = group.PremiumClaimeds()};
}

}  // namespace

void UserProgress::OnLoad() {
    // Saved groups whose track is not configured go first; `try_emplace` then adds the tracks that
    // have no group yet and leaves the saved state of the others alone.
    EraseIf(groups_, [](const auto& entry) { return !entry.second.Detail(); });
    for (const StatProgressGroupDetail& track : StatProgressAsset::Ins().groups) groups_.try_emplace(track.id, track);
    if (GlobalConfig::Ins().StoreRemoteData()) AttachCloudWriters();
}

void UserProgress::UnlockProgress(int groupId, const ProgressDetail* step) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !step || !group->UpdateRewardCanClaim(*step)) return;
    DirtyAndNotify(groupId);
    onUnlocked(*group);
}

void UserProgress::UnlockProgresses(int groupId, const std::vector<const ProgressDetail*>& steps, bool premium) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || (premium && !group->PaidPremium())) return;
    bool changed = false;
    // `|=` does not short-circuit, so the steps after the first change are handled too. Unlike the
    // overload without a side, this one does not check that a step is of the group's track, so the
    // caller has to pass the right ones.
    for (const ProgressDetail* step : steps) changed |= step && group->UpdateRewardCanClaim(*step, premium);
    if (!changed) return;
    DirtyAndNotify(groupId);
    onUnlocked(*group);
}

void UserProgress::ClaimReward(int groupId, const ProgressDetail* step, bool premium) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !step) return;
    // The claim and its reward, or neither: a crash between the two would lose the reward or pay it again. The
    // cloud hears of the claim within, so that its older lists never take it back.
    const SaveAtOnce together;
    if (!group->ClaimReward(*step, premium)) return;
    SaveAndNotify({IdScope(groupId)});
    onClaimed(*group, premium);
}

bool UserProgress::UnlockPremium(int groupId) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group || !group->UnlockPremium()) return false;
    DirtyAndNotify(groupId);
    onPremiumUnlocked(*group);
    return true;
}

StatProgressGroup* UserProgress::ResetGroup(int groupId) {
    StatProgressGroup* group = FindGroup(groupId);
    if (!group) return nullptr;
    group->Reset();
    DirtyAndNotify(groupId);
    onReset(*group);
    return group;
}

void UserProgress::DirtyAndNotify(int groupId) {
    BaseUserData::DirtyAndNotify({IdScope(groupId)});
}

void UserProgress::AttachCloudWriters() {
    onPremiumUnlocked.Add(this, &UserProgress::WritePremium);
    onClaimed.Add(this, &UserProgress::WriteSide);
    onUnlocked.Add(this, &UserProgress::WriteOwnedSides);
    onReset.Add(this, &UserProgress::WriteOwnedSides);
}

RemoteProgressGroup* UserProgress::RemoteGroup(int groupId) const {
    return kProgresses.Find(RemoteData(), groupId);
}

void UserProgress::WriteSide(const StatProgressGroup& group, bool premium) const {
    RemoteProgressGroup* record = RemoteGroup(group.id);
    if (!record) return;
    FirestoreUserData& document = *RemoteData();
    const std::string path = kProgresses.PathOf(group.id);
    // The assignments inside the calls keep the record in memory equal to what is sent. Both lists
    // go together, as a claim takes an id from one and adds it to the other.
    if (premium) {
        document.AddRequest(path, "PremiumCanClaims", record->PremiumCanClaims = group.PremiumCanClaims());
        document.AddRequest(path, "PremiumClaimeds", record->PremiumClaimeds = group.PremiumClaimeds());
    } else {
        document.AddRequest(path, "CanClaims", record->CanClaims = group.CanClaims());
        document.AddRequest(path, "Claimeds", record->Claimeds = group.Claimeds());
    }
}

void UserProgress::WriteOwnedSides(const StatProgressGroup& group) const {
    WriteSide(group, false);
    // After a `Reset` the premium side counts as locked, so only the free lists are sent.
    if (group.PaidPremium()) WriteSide(group, true);
}

void UserProgress::WritePremium(const StatProgressGroup& group) const {
    RemoteProgressGroup* record = RemoteGroup(group.id);
    if (!record) return;
    RemoteData()->AddRequest(kProgresses.PathOf(group.id), "PremiumUnlocked", record->PremiumUnlocked = true);
    WriteSide(group, true);
}

void UserProgress::OnRemoteDataCreated(FirestoreUserData& document) {
    auto& records = document.Progresses.emplace();
    for (const auto& [groupId, group] : groups_) records[groupId] = ToRemote(group);
    kProgresses.WriteAll(document);
}

void UserProgress::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without this section is filled from the local groups, as if it were new.
    if (!document.Progresses) return OnRemoteDataCreated(document);
    auto& records = *document.Progresses;

    // Collected first, because erasing from `records` inside the loop would invalidate its
    // iterator.
    std::vector<int> strays;
    for (const auto& [groupId, record] : records) {
        StatProgressGroup* group = FindGroup(groupId);
        group ? Merge(*group, record) : strays.push_back(groupId);
    }
    for (const auto& [groupId, group] : groups_) {
        if (!records.contains(groupId)) kProgresses.Write(&document, ToRemote(group));
    }
    for (const int groupId : strays) records.erase(groupId);
    if (!strays.empty()) kProgresses.WriteAll(document);
    // The merged state still has to be saved. No event is raised here, so the cloud writers do not
    // run.
    dirty = true;
}

void UserProgress::Merge(StatProgressGroup& group, const RemoteProgressGroup& record) {
    const std::vector<int> none;
    // Premium stays unlocked if either copy says so, but the lists are taken from the cloud whole,
    // a missing one counting as empty. With a local `CanClaims` of {4} and a record that has only
    // `Claimeds` {4}, step 4 ends up claimed.
    group.premiumUnlocked_ |= record.PremiumUnlocked;
    group.free_ = {record.CanClaims.value_or(none), record.Claimeds.value_or(none)};
    group.premium_ = {record.PremiumCanClaims.value_or(none), record.PremiumClaimeds.value_or(none)};
}

}  // namespace pelora
