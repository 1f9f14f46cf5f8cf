#pragma once

#include <string>
#include <vector>

#include "definitions/features/arena_asset.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"

namespace pelora {

struct ArenaInfo;

/// The player's season and its pass. Every rise of the require stat becomes exp, each completed level offers a free
/// and a premium reward, and past the last level the final reward can be earned again and again.
///
/// It is observed without a scope.
class UserArena : public RemotableUserData<FirestoreUserData> {
public:
    static constexpr int kNoLevel = -1;
    static constexpr int kNoLeague = -1;

    static UserArena& Ins() { return LocalData::Get<UserArena>(); }

    /// 0, and `kNoLevel`, before the first season.
    int Season() const { return season_; }
    int Level() const { return level_; }
    /// What has been gathered inside the present level.
    int EXP() const { return exp_; }
    bool PaidPremium() const { return paidPremium_; }
    /// Negative once the season is over. It still runs until the next `UpdateSeason`.
    double LastSeconds() const { return Calendar::Ins().Until(nextSeasonTime_).TotalSeconds(); }

    /// The exp that completes a level: the final reward's from the final level on, and 0 before the first season.
    static int RequireOf(int level);
    /// `level`, or the first level for one below it; `kNoLevel` stays.
    static int KnownLevel(int level);
    int Require() const { return RequireOf(level_); }
    std::string RequireDescription() const;
    bool IsMaxLevel() const { return level_ >= ArenaAsset::Ins().MaxLevel(); }

    /// The reward of the season's layer, or else the level's own. Null for a null level.
    const RewardDetail* GetReward(const BattlePassLevel* level, bool premium) const;
    bool CanClaimReward(int level, bool premium) const;
    /// The final reward does not count.
    bool HaveRewardCanClaim() const { return !claims_.empty() || !premiumClaims_.empty(); }
    bool CanClaimFinalReward() const;
    /// The league whose reward is waiting.
    int LeagueReward() const { return leagueReward_; }
    bool CanClaimLeagueReward() const { return leagueReward_ != kNoLeague; }

    /// Each does nothing unless its reward is due.
    void ClaimReward(int level, bool premium);
    /// Uses up all exp, and counts as a level.
    void ClaimFinalReward();
    void ClaimLeagueReward();

    /// Starts the next season if the server, or else the calendar, says so. A server that fails changes nothing.
    Task<> UpdateSeason();
    /// Back to level 1, without premium. What was not claimed is lost.
    void UpdateNewSeason();

    void Fields(FieldList& f) override;
    void OnInit() override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    Event<> onNewSeason;
    /// The level, the exp, premium or the claims may have changed.
    Event<> onUpdated;
    Event<> onLeagueRewardClaimed;

private:
    void OnRequireUpdated();
    void OnPremiumUpdated();
    void AddCanClaim(int level, bool premium);
    void FollowServer(const ArenaInfo& server);
    Task<> LearnSeasonEnd();
    void Changed();

    void AttachCloudWriters();
    void WriteRecord() const;
    void OnUpdated() const;
    void OnLeagueRewardClaimed() const;

    int season_ = 0;
    DateTime nextSeasonTime_;
    int leagueReward_ = kNoLeague;
    /// The layer that was in force when the season began.
    int layerId_ = kNoId;
    bool paidPremium_ = false;
    int level_ = kNoLevel;
    int exp_ = 0;
    std::vector<int> claims_;
    std::vector<int> premiumClaims_;

    /// The require stat when it was last looked at.
    int lastValue_ = 0;
};

}  // namespace pelora
