/*
 * Runs the arena's seasons: growth of the required stat becomes exp and levels, passed levels wait
 * in lists until their rewards are claimed, and a new season resets it all. Stat changes come in
 * through the subscriptions made in `OnLoad`, while `UpdateSeason` checks for a new season with
 * the server or the local calendar. With remote data on, the events `onUpdated`, `onNewSeason` and
 * `onLeagueRewardClaimed` carry changes on to the cloud document, and `OnRemoteDataSync` takes
 * them back from it.
 */
#include "progression/arena/user_arena.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cloud/functions/sync_arena.h"
#include "definitions/layers/layer_asset.h"
#include "definitions/settings/global_config.h"
#include "engine/core/log.h"
#include "foundation/helpers/string_ext.h"
#include "progression/group_refresh.h"
#include "progression/group_scopes.h"
#include "progression/reward_consumer.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr char kArena[] = "Arena";

const ArenaAsset& Arena() {
    return ArenaAsset::Ins();
}

int RequireStat() {
    return UserData::Stat(Arena().requireStatId).AsInt();
}

int LeagueReached() {
    const LeagueDetail* league = Arena().FindLeagueByStatValue(UserData::Stat(Arena().leagueStatId).AsInt());
    return league ? league->league : UserArena::kNoLeague;
}

/// None when the server cannot tell.
Task<std::optional<ArenaInfo>> ServerSeason() {
    // A failure ends here as a logged error, so callers need only test whether there is an answer.
    try {
        co_return co_await SyncArena::GetArena();
    } catch (const std::exception& error) {
        Log::Error("The season could not be checked: {}", error.what());
    }
    co_return std::nullopt;
}

}  // namespace

void UserArena::Fields(FieldList& f) {
    f("season", season_);
    f("nextSeasonTime", nextSeasonTime_);
    f("leagueReward", leagueReward_);
    f("layerId", layerId_);
    f("paidPremium", paidPremium_);
    f("level", level_);
    f("exp", exp_);
    f("claims", claims_);
    f("premiumClaims", premiumClaims_);
}

void UserArena::OnInit() {
    BaseUserData::OnInit();
    // The season counts as over from the outset, so the first check by the local calendar begins
    // one.
    nextSeasonTime_ = Calendar::Ins().Now();
}

void UserArena::OnLoad() {
    level_ = KnownLevel(level_);
    // Must be set before the stat is observed. With 0 here and a stat of 500, the first notice
    // would count all 500 as new exp.
    lastValue_ = RequireStat();
    UserData::Ins().Subscribe(IdScope(Arena().requireStatId), {this, &UserArena::OnRequireUpdated}, true);
    UserData::Ins().Subscribe(IdScope(Arena().premiumStatId), {this, &UserArena::OnPremiumUpdated}, true);
    if (GlobalConfig::Ins().StoreRemoteData()) AttachCloudWriters();
}

int UserArena::KnownLevel(int level) {
    // A damaged record could hold any number, and climbing from far below the first level would take for ever. Final
    // claims take the level past the last one the arena defines, and play may go on from there.
    return level == kNoLevel ? kNoLevel : std::max(level, 1);
}

int UserArena::RequireOf(int level) {
    if (level == kNoLevel) return 0;
    // From the last level on, the need stays that of the final reward, however far the level
    // climbs.
    if (level >= Arena().MaxLevel()) return Arena().finalLevel.requireValue;
    return FieldOf(Arena().FindLevel(level), &BattlePassLevel::requireValue);
}

std::string UserArena::RequireDescription() const {
    return StringExt::Format(Arena().requireDescription, Require());
}

const RewardDetail* UserArena::GetReward(const BattlePassLevel* level, bool premium) const {
    if (!level) return nullptr;
    // A row for this level in the season's layer takes the place of both of the level's own
    // rewards.
    if (const BattlePassLevelLayer* layered = Arena().GetLevelLayer(Arena().GetLayerById(layerId_), level->level)) {
        return premium ? &layered->premiumReward : &layered->reward;
    }
    return premium ? &level->premiumReward : &level->reward;
}

bool UserArena::CanClaimReward(int level, bool premium) const {
    // The lists hold levels that are earned and still unclaimed, not those already claimed.
    return std::ranges::count(premium ? premiumClaims_ : claims_, level) > 0;
}

bool UserArena::CanClaimFinalReward() const {
    return level_ != kNoLevel && IsMaxLevel() && exp_ >= Arena().finalLevel.requireValue;
}

void UserArena::OnRequireUpdated() {
    if (level_ == kNoLevel) return;
    const int before = std::exchange(lastValue_, RequireStat());
    // Taken as a double, the difference of two ints cannot overflow. A stat that drops gives no
    // gain and takes no exp away.
    const double gain = std::max(0.0, static_cast<double>(lastValue_) - before);
    exp_ = TruncateToInt(exp_ + gain);
    // The need depends on `level_`, so it is subtracted before the level goes up. With 5 exp, a
    // gain of 25 and a need of 20, level 1 becomes claimable and level 2 starts with 10. At the
    // last level exp just piles up for the final reward.
    for (; !IsMaxLevel() && exp_ >= Require(); ++level_) {
        exp_ -= Require();
        AddCanClaim(level_, false);
        if (paidPremium_) AddCanClaim(level_, true);
    }
    // A granted stat is saved at once, and the next start takes it as counted already.
    if (gain > 0) Save();
    Changed();
}

void UserArena::OnPremiumUpdated() {
    if (paidPremium_ || UserData::Stat(Arena().premiumStatId).AsInt() != 1) return;
    // Premium bought late also opens the levels already passed: at level 4, levels 1 to 3 become
    // claimable.
    paidPremium_ = true;
    // The levels that final claims have counted have no row to be claimed in.
    for (int level = 1; level < std::min(level_, Arena().MaxLevel()); ++level) AddCanClaim(level, true);
    Changed();
}

void UserArena::AddCanClaim(int level, bool premium) {
    if (!CanClaimReward(level, premium)) (premium ? premiumClaims_ : claims_).push_back(level);
}

void UserArena::Changed() {
    DirtyAndNotify();
    onUpdated();
}

// Each claim is saved together with its reward: a crash between the two would lose the reward or pay it again.

void UserArena::ClaimReward(int level, bool premium) {
    const SaveAtOnce together;
    // The erase is both the test and the mark: a level that is not waiting removes nothing, so a
    // second claim of it ends here unpaid.
    if (std::erase(premium ? premiumClaims_ : claims_, level) == 0) return;
    const RewardDetail* reward = GetReward(Arena().FindLevel(level), premium);
    if (reward) RewardConsumer::ConsumeReward(*reward, 1);
    Save();
    Changed();
}

void UserArena::ClaimFinalReward() {
    if (!CanClaimFinalReward()) return;
    const SaveAtOnce together;
    // Exp beyond the need is not carried over: 130 of 100 becomes 0. The final reward can then be
    // earned again, and the level counts how often, stopping short of overflow.
    exp_ = 0;
    if (level_ < std::numeric_limits<int>::max()) ++level_;
    RewardConsumer::ConsumeReward(Arena().finalLevel.reward, 1);
    Save();
    Changed();
}

void UserArena::ClaimLeagueReward() {
    if (!CanClaimLeagueReward()) return;
    if (const LeagueDetail* league = Arena().FindLeague(leagueReward_)) {
        const SaveAtOnce together;
        // Cleared before the save, so that the reward and the mark of its claim are kept together.
        leagueReward_ = kNoLeague;
        RewardConsumer::ConsumeReward(league->reward, 1);
        Save();
        onLeagueRewardClaimed();
    }
    DirtyAndNotify();
}

Task<> UserArena::UpdateSeason() {
    if (GlobalConfig::Ins().SyncArena()) {
        // Without an answer the held season goes on, even past its end, until a later check
        // succeeds.
        if (const std::optional<ArenaInfo> server = co_await ServerSeason()) FollowServer(*server);
    } else if (LastSeconds() <= 0) {
        // One check moves on by one season, however many have gone by, and the new end is counted
        // from today and not from the old end.
        ++season_;
        nextSeasonTime_ = Calendar::Ins().Today().AddDays(Arena().seasonDuration);
        UpdateNewSeason();
    }
}

// Only the end: the season itself moves on at the next check, as on the device that holds it.
Task<> UserArena::LearnSeasonEnd() {
    const std::optional<ArenaInfo> server = co_await ServerSeason();
    // Compared after the wait, since the season may have changed meanwhile and the end of another
    // must not be taken for this one.
    if (!server || server->season != season_) co_return;
    nextSeasonTime_ = server->nextSeasonTime;
    DirtyAndNotify();
}

void UserArena::FollowServer(const ArenaInfo& server) {
    nextSeasonTime_ = server.nextSeasonTime;
    // Within the same season only its end can have moved, so levels and claims stay.
    if (server.season == season_) return DirtyAndNotify();
    // Settled before the season number is replaced. Season 0 means that none was held, so there is
    // no league to reward.
    leagueReward_ = season_ == 0 ? kNoLeague : LeagueReached();
    season_ = server.season;
    UpdateNewSeason();
}

void UserArena::UpdateNewSeason() {
    // Both or neither: a new season saved beside the old premium stat would start with premium.
    const SaveTogether together;
    layerId_ = GroupRefresh::LayerInForce(Arena());
    level_ = 1;
    // `lastValue_` goes to 0 ahead of the stat itself, so a notice of the stat's reset finds no
    // gain.
    exp_ = lastValue_ = 0;
    paidPremium_ = false;
    claims_.clear();
    premiumClaims_.clear();
    UserData::SetStat(Arena().premiumStatId, 0);
    UserData::SetStat(Arena().requireStatId, 0);
    UserData::Ins().Save();
    SaveAndNotify();
    // Raised after both stores are saved and all fields are reset, because `WriteRecord` sends the
    // whole record from them.
    onNewSeason();
}

void UserArena::AttachCloudWriters() {
    onUpdated.Add(this, &UserArena::OnUpdated);
    onNewSeason.Add(this, &UserArena::WriteRecord);
    onLeagueRewardClaimed.Add(this, &UserArena::OnLeagueRewardClaimed);
}

void UserArena::WriteRecord() const {
    FirestoreUserData* document = RemoteData();
    if (!document) return;
    document->Arena = {.Season = season_,
                       .LeagueClaim = leagueReward_,
                       .Premium = paidPremium_,
                       .Level = level_,
                       .Exp = exp_,
                       .NextRefreshTime = nextSeasonTime_,
                       .Claims = claims_,
                       .PremiumClaims = premiumClaims_};
    document->AddRequest(kArena, *document->Arena);
}

void UserArena::OnUpdated() const {
    FirestoreUserData* document = RemoteData();
    if (!document) return;
    // Only what play and claims change is sent. The season, its end and the league claim go out by
    // the other two writers.
    document->AddRequest(kArena, "Premium", paidPremium_);
    document->AddRequest(kArena, "Level", level_);
    document->AddRequest(kArena, "Exp", exp_);
    document->AddRequest(kArena, "Claims", claims_);
    document->AddRequest(kArena, "PremiumClaims", premiumClaims_);
}

void UserArena::OnLeagueRewardClaimed() const {
    FirestoreUserData* document = RemoteData();
    if (!document) return;
    // The document's own copy is kept in step with the request, if it has one.
    if (document->Arena) document->Arena->LeagueClaim = leagueReward_;
    document->AddRequest(kArena, "LeagueClaim", leagueReward_);
}

void UserArena::OnRemoteDataCreated(FirestoreUserData&) {
    // A new document gets the arena's record only once a season is held.
    if (season_ > 0) WriteRecord();
}

void UserArena::OnRemoteDataSync(FirestoreUserData& document) {
    // The document has changed the stat without telling anyone, and that is no gain.
    lastValue_ = RequireStat();
    if (!document.Arena) {
        nextSeasonTime_ = Calendar::Ins().Now();
        // With no record in the document, season 0 makes the check that follows start afresh,
        // without a league reward from what this device held.
        season_ = 0;
        UpdateSeason();
        return;
    }

    const remotedata::RemoteArena& record = *document.Arena;
    // Kept from before the record overwrites it, to tell below whether the end held here belongs
    // to the same season.
    const int heldSeason = season_;
    paidPremium_ = record.Premium;
    season_ = record.Season;
    level_ = KnownLevel(record.Level);
    exp_ = record.Exp;
    leagueReward_ = record.LeagueClaim;
    claims_ = record.Claims.value_or(std::vector<int>());
    premiumClaims_ = record.PremiumClaims.value_or(std::vector<int>());
    // Without the server the record's own end counts. With it, that end is passed over and asked
    // for only when the held one is of no use.
    if (!GlobalConfig::Ins().SyncArena()) {
        nextSeasonTime_ = record.NextRefreshTime.ToLocal();
    } else if (season_ != heldSeason || LastSeconds() <= 0) {
        // The end this device holds is that of another season, or of none: a countdown at 00:00 until the next day.
        LearnSeasonEnd();
    }
}

}  // namespace pelora
