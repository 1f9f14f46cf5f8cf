#pragma once

#include <vector>

#include "progression/online_rewards/online_reward.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/synchronizable_time.h"

namespace pelora {

/// Pays the player for time spent with the game. Each day draws a ladder of rewards, and time is counted towards its
/// first unclaimed rung for as long as the game runs, also in the background.
///
/// A claim and a new ladder are told without a scope.
class UserOnlineReward : public RemotableUserData<FirestoreUserData> {
public:
    /// The id of the server's timer for the next ladder.
    static constexpr int kOnlineRewardTime = 99'999'999;

    static UserOnlineReward& Ins() { return LocalData::Get<UserOnlineReward>(); }

    /// The shortest wait first.
    std::vector<OnlineRewardPtr> Rewards() const;
    /// The first that is unclaimed, if any.
    OnlineRewardPtr CurrentReward() const;
    /// Until the next ladder; negative once that is due.
    double LastSeconds() const { return refreshTime_.DiffSeconds(); }

    /// The seconds towards the current rung, and those that it still lacks, as they were last counted.
    float OnlineDuration() const { return onlineDuration_; }
    float RemainingSeconds() const;
    void UpdateOnlineDuration();

    /// Grants the current rung if it is due. Time beyond its wait does not count towards the next.
    void ClaimReward();

    /// Set with each new ladder, for the button, which introduces the day's first reward before it pays it.
    bool FirstTimeReceive() const { return firstTimeReceive_; }
    void DisableFirstTime();

    /// Draws a new ladder if that is due. A failure of the server is logged, and ends the pass.
    Task<> UpdateNewDayLogin();
    /// On a day that has had its login: only reads the server's timer.
    void UpdateLogin();
    /// Counts the time, and sends it to the cloud at once.
    void Logout();

    void Fields(FieldList& f) override;
    void OnLoad() override;
    void OnPause() override { AddElapsedTime(); }
    void OnQuit() override { Logout(); }
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<> onRefreshed;
    Event<OnlineReward&> onRewardClaimed;

private:
    void AddElapsedTime();
    void RestartCount();
    void UpdateNewDay();
    /// What the ladder's layer has for a rung, or else the rung's own.
    const std::vector<RewardDetail>& BundlesOf(const OnlineRewardDetail& rung) const;
    const RewardDetail* FindBundle(int rungId, int rewardId) const;

    /// Null until the document is open.
    remotedata::RemoteOnlineReward* RemoteRecord() const;
    void WriteLadder(FirestoreUserData& document, int durationTime) const;
    void WriteNewLadder();
    void WriteClaim(OnlineReward& reward);
    void SyncOnlineDuration() const;

    bool firstTimeReceive_ = true;
    float onlineDuration_ = 0;
    int layerId_ = kNoId;
    SynchronizableTime refreshTime_{kOnlineRewardTime};
    OrderedMap<int, OnlineRewardPtr> onlineRewards_;
    /// The moment up to which time has been counted.
    DateTime onlineTime_ = Calendar::Ins().Now();
};

}  // namespace pelora
