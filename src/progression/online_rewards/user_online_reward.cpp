/*
 * Counts the player's time and pays it out along the day's ladder. UpdateNewDayLogin draws the
 * rungs, AddElapsedTime moves the count forward, and ClaimReward pays the first unclaimed rung and
 * starts the count again. The ladder is saved as ids, and the bundles they stand for are looked up
 * on loading. The cloud writes for a claim and a new ladder hang on the two events, which are
 * raised after the local state has changed.
 */
#include "progression/online_rewards/user_online_reward.h"

#include <algorithm>

#include "definitions/layers/layer_asset.h"
#include "definitions/settings/global_config.h"
#include "engine/data/random.h"
#include "progression/group_refresh.h"
#include "progression/reward_consumer.h"

namespace pelora {
namespace {

constexpr PeriodConfig kRefreshPeriod{PeriodType::Day, 1};

}  // namespace

void UserOnlineReward::Fields(FieldList& f) {
    f("firstTimeReceive", firstTimeReceive_);
    f("onlineDuration", onlineDuration_);
    f("layerId", layerId_);
    f("refreshTime", refreshTime_);
    f("onlineRewards", onlineRewards_);
}

void UserOnlineReward::OnLoad() {
    for (const auto& [rungId, reward] : onlineRewards_) {
        if (reward) reward->Reward = FindBundle(reward->id, reward->rewardId);
    }
    // Reward is dereferenced unchecked when a rung is shown or claimed, so a rung without a bundle
    // must go before the ladder is read.
    EraseIf(onlineRewards_, [](const auto& held) { return !held.second || !held.second->Reward; });

    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    onRefreshed.Add(this, &UserOnlineReward::WriteNewLadder);
    onRewardClaimed.Add(this, &UserOnlineReward::WriteClaim);
}

const std::vector<RewardDetail>& UserOnlineReward::BundlesOf(const OnlineRewardDetail& rung) const {
    const LayerDetail* layer = OnlineRewardAsset::Ins().GetLayerById(layerId_);
    const auto* replacement =
        layer ? FindBy(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, rung.id) : nullptr;
    // The reference leads into the configuration, not to a copy, which lets OnlineReward keep a
    // pointer to the bundle. A replacement with no bundles counts as none.
    return replacement && !replacement->rewards.empty() ? replacement->rewards : rung.rewards;
}

const RewardDetail* UserOnlineReward::FindBundle(int rungId, int rewardId) const {
    const OnlineRewardDetail* rung = OnlineRewardAsset::Ins().Find(rungId);
    if (!rung) return nullptr;
    const RewardDetail* bundle = FindById(BundlesOf(*rung), rewardId);
    // The fallback still finds a rung's own bundle when the layer has a replacement that lacks
    // this id.
    return bundle ? bundle : FindById(rung->rewards, rewardId);
}

std::vector<OnlineRewardPtr> UserOnlineReward::Rewards() const {
    std::vector<OnlineRewardPtr> ladder;
    for (const auto& [rungId, reward] : onlineRewards_) ladder.push_back(reward);
    std::ranges::stable_sort(ladder, {}, &OnlineReward::Seconds);
    return ladder;
}

OnlineRewardPtr UserOnlineReward::CurrentReward() const {
    const std::vector<OnlineRewardPtr> ladder = Rewards();
    const auto current = std::ranges::find(ladder, false, &OnlineReward::claimed);
    return current == ladder.end() ? nullptr : *current;
}

float UserOnlineReward::RemainingSeconds() const {
    const OnlineRewardPtr current = CurrentReward();
    // A wait of 300 with 120 counted leaves 180; with 400 counted it leaves 0. It is also 0 when
    // no rung is left, so a caller that pays must check CurrentReward too.
    return current ? std::max(current->Seconds() - onlineDuration_, 0.0f) : 0;
}

void UserOnlineReward::AddElapsedTime() {
    const DateTime now = Calendar::Ins().Now();
    // The exchange moves the mark as it reads it, so no stretch is counted twice: from a mark at
    // 10:00:00, a call at 10:01:30 adds 90, and another at the same moment adds 0.
    onlineDuration_ += static_cast<float>((now - std::exchange(onlineTime_, now)).TotalSeconds());
}

void UserOnlineReward::RestartCount() {
    onlineTime_ = Calendar::Ins().Now();
    onlineDuration_ = 0;
}

void UserOnlineReward::UpdateOnlineDuration() {
    AddElapsedTime();
    dirty = true;
}

void UserOnlineReward::ClaimReward() {
    // RemainingSeconds goes by the last count, so that is brought up to now first.
    UpdateOnlineDuration();
    const OnlineRewardPtr current = CurrentReward();
    if (!current || RemainingSeconds() > 0) return;
    // The claim and its reward, or neither.
    const SaveTogether together;
    RestartCount();
    current->claimed = true;
    SaveAndNotify();
    onRewardClaimed(*current);
    RewardConsumer::ConsumeReward(*current->Reward, 1);
}

void UserOnlineReward::DisableFirstTime() {
    firstTimeReceive_ = false;
    dirty = true;
}

Task<> UserOnlineReward::UpdateNewDayLogin() {
    if (!co_await GroupRefresh::IsDue(refreshTime_, kRefreshPeriod, *this)) co_return;
    UpdateNewDay();
    // The views and the cloud are told only after this: WriteLadder sends refreshTime_, which must
    // by then be that of the next ladder.
    if (!co_await GroupRefresh::MoveOn(refreshTime_, kRefreshPeriod)) co_return;
    DirtyAndNotify();
    onRefreshed();
}

void UserOnlineReward::UpdateNewDay() {
    RestartCount();
    firstTimeReceive_ = true;
    // Set before the draw, as BundlesOf chooses by it.
    layerId_ = GroupRefresh::LayerInForce(OnlineRewardAsset::Ins());

    onlineRewards_.clear();
    for (const OnlineRewardDetail& rung : OnlineRewardAsset::Ins().onlineRewards) {
        const std::vector<RewardDetail>& bundles = BundlesOf(rung);
        if (bundles.empty()) continue;
        onlineRewards_[rung.id] = std::make_shared<OnlineReward>(rung, bundles[Random::Ins().Int(0, bundles.size())]);
    }
}

void UserOnlineReward::UpdateLogin() {
    GroupRefresh::IsDue(refreshTime_, kRefreshPeriod, *this);
}

void UserOnlineReward::Logout() {
    // What is sent is onlineDuration_, so the time since the last count is added first.
    AddElapsedTime();
    SyncOnlineDuration();
}

}  // namespace pelora
