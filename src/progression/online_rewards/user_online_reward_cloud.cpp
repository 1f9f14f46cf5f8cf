// The online rewards' part of the player's cloud document.

#include "definitions/records/stat_value.h"
#include "progression/online_rewards/user_online_reward.h"

namespace pelora {

using remotedata::Filled;
using remotedata::RemoteOnlineReward;

namespace {

constexpr char kOnlineReward[] = "OnlineReward";

}  // namespace

// Also null while the document has no section for online rewards, so callers need just the one
// check.
RemoteOnlineReward* UserOnlineReward::RemoteRecord() const {
    FirestoreUserData* document = RemoteData();
    return document && document->OnlineReward ? &*document->OnlineReward : nullptr;
}

void UserOnlineReward::WriteLadder(FirestoreUserData& document, int durationTime) const {
    RemoteOnlineReward record{.LayerId = layerId_,
                              .NextRefreshTime = refreshTime_.LocalTime(),
                              .Datas{std::in_place},
                              .DurationTime = durationTime};
    for (const auto& [rungId, reward] : onlineRewards_)
        Filled(record.Datas)[rungId] = {.Id = reward->id, .RewardId = reward->rewardId, .Claimed = reward->claimed};
    // Replaces the whole section, so no rung of the previous ladder remains in it.
    document.AddRequest(kOnlineReward, document.OnlineReward.emplace(std::move(record)));
}

void UserOnlineReward::WriteNewLadder() {
    // The time is 0 because UpdateNewDay has restarted the count.
    if (FirestoreUserData* document = RemoteData()) WriteLadder(*document, 0);
}

// Marks the one rung and zeroes the time, as ClaimReward has just done locally. If the document
// lacks the rung, nothing is sent.
void UserOnlineReward::WriteClaim(OnlineReward& reward) {
    RemoteOnlineReward* record = RemoteRecord();
    auto* entry = record ? FindValue(Filled(record->Datas), reward.id) : nullptr;
    if (!entry) return;
    entry->Claimed = true;
    record->DurationTime = 0;
    RemoteData()->AddRequest(kOnlineReward, *record);
}

void UserOnlineReward::SyncOnlineDuration() const {
    RemoteOnlineReward* record = RemoteRecord();
    if (!record) return;
    // Whole seconds only: 95.7 is sent as 95.
    record->DurationTime = TruncateToInt(onlineDuration_);
    RemoteData()->AddRequest(kOnlineReward, *record);
    RemoteData()->UploadData();
}

void UserOnlineReward::OnRemoteDataCreated(FirestoreUserData& document) {
    // Unlike a freshly drawn ladder, this one may already have time counted towards it, which is
    // sent along.
    WriteLadder(document, TruncateToInt(onlineDuration_));
}

void UserOnlineReward::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.OnlineReward) return OnRemoteDataCreated(document);
    RemoteOnlineReward& record = *document.OnlineReward;
    refreshTime_.SetLocalTime(record.NextRefreshTime.ToLocal());
    // Must come before the loop, where FindBundle chooses among bundles by the layer.
    layerId_ = record.LayerId;
    onlineDuration_ = static_cast<float>(record.DurationTime);

    for (const auto& [key, entry] : Filled(record.Datas)) {
        if (!onlineRewards_.contains(entry.Id)) {
            const RewardDetail* bundle = FindBundle(entry.Id, entry.RewardId);
            // Leaving out a rung whose bundle is not found keeps Reward from being null. Past this
            // check the rung itself is known to be configured, so the result of Find can be
            // dereferenced.
            if (!bundle) continue;
            onlineRewards_[entry.Id] =
                std::make_shared<OnlineReward>(*OnlineRewardAsset::Ins().Find(entry.Id), *bundle);
        }
        // The document decides what is claimed, also for rungs that were already held.
        onlineRewards_.at(entry.Id)->claimed = entry.Claimed;
    }
}

}  // namespace pelora
