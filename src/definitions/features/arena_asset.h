#pragma once

#include <string>
#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/rewards/reward_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

struct BattlePassLevelLayer;
struct ProgressDetail;

/// The league of the players whose league stat holds exactly `statValue` when a season ends.
struct LeagueDetail {
    std::string name;
    std::string displayName;
    int league = 0;
    int statValue = 0;
    RewardDetail reward;

    LeagueDetail() = default;
    explicit LeagueDetail(const ProgressDetail& progress);
    void Fields(FieldList& f);
};

/// One level of the season pass.
struct BattlePassLevel {
    int level = 0;
    /// The points that complete this one level.
    int requireValue = 0;
    RewardDetail reward{0, "Reward"};
    RewardDetail premiumReward{0, "Premium Reward"};

    BattlePassLevel Clone() const { return {level, requireValue, pelora::Clone(reward), pelora::Clone(premiumReward)}; }
    std::string ToString() const { return "Level " + std::to_string(level); }
    void Fields(FieldList& f);
};

/// The levels of a pass, and the stats that drive it.
struct BattlePassTrack {
    /// The stat whose points advance the levels, and the one that marks a holder of the premium pass.
    int requireStatId = kNoId;
    int premiumStatId = kNoId;
    std::string requireDescription;
    std::vector<BattlePassLevel> levels;
    /// Follows the listed levels.
    BattlePassLevel finalLevel{.level = -1};

    int MaxLevel() const { return finalLevel.level; }
    const BattlePassLevel* FindLevel(int level) const { return FindBy(levels, &BattlePassLevel::level, level); }
    void Fields(FieldList& f);
};

/// A named pass.
struct BattlePassSeason : BaseData, BattlePassTrack {
    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The arena's season: its leagues and its pass.
class ArenaAsset : public SingletonScriptObject<ArenaAsset>, public BattlePassTrack, public LayeredAsset {
public:
    int leagueStatId = kNoId;
    /// In days, when the device works out the season's end.
    int seasonDuration = 30;
    std::vector<LeagueDetail> leagues;

    const LeagueDetail* FindLeague(int league) const { return FindBy(leagues, &LeagueDetail::league, league); }
    const LeagueDetail* FindLeagueByStatValue(int statValue) const {
        return FindBy(leagues, &LeagueDetail::statValue, statValue);
    }
    /// Follows one link to another layer.
    const BattlePassLevelLayer* GetLevelLayer(const LayerDetail* layer, int level) const;

    void Fields(FieldList& f);
};

}  // namespace pelora
