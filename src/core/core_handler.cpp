/*
 * Joins the features through two flows. Actions, among them currency changes and those sent by
 * `ActionReport`, go through `DoAction` to the quests, the offers and then outside listeners. A
 * login goes from `DoLogin` to the profile, whose `onLogin` sets off `UpdateLogin`; that refreshes
 * the features and lists the shops and currencies that `OnTick` looks after. Each finished login
 * arms the timer for the next day. `Init` makes the connections, so it has to run before the first
 * login.
 */
#include "core/core_handler.h"

#include <cmath>

#include "analytics/tracking_manager.h"
#include "definitions/records/stat_value.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/display.h"
#include "foundation/timing/tick_interval.h"
#include "progression/action_report.h"
#include "progression/arena/user_arena.h"
#include "progression/gacha/user_gatcha.h"
#include "progression/offers/iap_package_process.h"
#include "progression/offers/iap_trigger_controller.h"
#include "progression/offers/user_store.h"
#include "progression/online_rewards/user_online_reward.h"
#include "progression/quests/user_quest.h"
#include "progression/quests/views/quest_progress_drawer.h"
#include "progression/shops/user_shop.h"
#include "social/invites/game_social.h"
#include "ui/collect/collecting_manager.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr float kTickSeconds = 0.5f;

struct HubEvents : PerWorld<HubEvents> {
    Event<const ActionData&> onGameAction;
    Event<bool> onLogin;
};

int SizeOfLastChange(const Currency& currency) {
    // The sign is dropped and the fraction cut off: a change of -12.7 counts as 12, so spending
    // also reports a positive amount.
    return TruncateToInt(std::abs(currency.Modifier()));
}

void OnCurrencyUsed(Currency& currency, UnitApplyType) {
    CoreHandler::DoAction(ActionDefinition::UseCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

void OnCurrencyAdded(Currency& currency, UnitApplyType) {
    CoreHandler::DoAction(ActionDefinition::GainCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

void BeginNewDay() {
    UserArena::Ins().UpdateSeason();
    UserOnlineReward::Ins().UpdateNewDayLogin();
    UserStore::Ins().UpdateNewDayLogin();
    // The day is counted only after the refresh, so that it counts for the new quests.
    UserQuest::Ins().UpdateNewDayLogin(
        {CoreHandler::Ins(), [] { CoreHandler::DoAction(ActionDefinition::LoginDayAction(), 1); }});
    UserGatcha::Ins().UpdateNewDayLogin();
    TrackingManager::OnFirstLoginDay();
}

void ResumeSameDay() {
    UserOnlineReward::Ins().UpdateLogin();
    UserStore::Ins().UpdateLogin();
    UserQuest::Ins().UpdateLogin();
}

void CorrectCloudRecords() {
    UserShop::Ins().CorrectSyncShops();
    UserStore::Ins().CorrectSyncStores();
}

}  // namespace

void CoreHandler::OnCreate() {
    ActionReport::OnSent().Add(*this, DoAction);
    IAPTriggerController::Ins().Init();
    TickInterval& ticker = GetNode().GetOrAdd<TickInterval>();
    ticker.interval = kTickSeconds;
    ticker.onTick.Set(this, &CoreHandler::OnTick);
}

void CoreHandler::Init() {
    // Attached here and not in `OnCreate`, so currency changes made before `Init`, such as those
    // of the cloud merge, are not reported as actions of the player.
    UserCurrency::Ins().OnCurrencyUsed.Add(*this, OnCurrencyUsed);
    UserCurrency::Ins().OnCurrencyAdded.Add(*this, OnCurrencyAdded);
    UserData::Ins().onLogin.Add(*this, UpdateLogin);
    // The pass counts exp only from its load on, so that cannot wait for a screen that asks for it.
    UserArena::Ins();
    FollowStats();
    QuestProgressDrawer::Init();
    CollectingManager::Ins().Init();
    GameSocial::CheckInvitedByInviteLink();
    // The last run may have been killed while the wheel was turning.
    if (const SpinPtr wheel = UserGatcha::Ins().Spin()) wheel->GrantOwedSpins();
}

// Listeners of the event come last and can rely on quests that have already counted the action.
// They get the action without its amount.
void CoreHandler::DoAction(const ActionData& action, std::int64_t value) {
    UserQuest::DoAction(action, value);
    IAPTriggerController::Ins().OnUserAction(action, value);
    OnGameActionEvent()(action);
}

void CoreHandler::EnterLocation(LocationId location) {
    IAPTriggerController::Ins().OnEnterLocation(location);
}

void CoreHandler::UpdateLogin(bool newDay) {
    UserCurrency::Ins().UpdateLogin();
    UserShop::Ins().UpdateLogin();
    // Each login takes exactly one of the two paths, so the work of a new day is not followed by
    // that of a resumed one.
    newDay ? BeginNewDay() : ResumeSameDay();
    // Once the day's offers are drawn: a purchase paid for in an earlier run whose grant was never kept.
    IAPPackageProcess::DeliverUnfinished();
    if (GlobalConfig::Ins().StoreRemoteData()) CorrectCloudRecords();
    Ins().ListPeriodicWork();
    OnLoginEvent()(newDay);
}

void CoreHandler::ListPeriodicWork() {
    // Both lists are replaced at each login, so a second login adds no duplicates. Before the
    // first one they are empty, and `OnTick` has nothing to refresh or grow. A shop whose refresh
    // is switched on later is picked up at the next login.
    const std::vector<Currency*> growable = UserCurrency::Ins().GrowableCurrencies();
    growableCurrencies_.assign(growable.begin(), growable.end());
    refreshableShops_.clear();
    for (Shop* shop : UserShop::Ins().Shops()) {
        if (shop->RefreshEnabled()) refreshableShops_.emplace_back(shop);
    }
}

void CoreHandler::OnTick() {
    // The handles are tested on each tick because a shop or currency may have gone since the login
    // that listed it.
    for (const Handle<Shop>& shop : refreshableShops_) {
        if (shop && shop->CanRefresh()) shop->DoRefreshAsync(false);
    }
    for (const Handle<Currency>& currency : growableCurrencies_) {
        if (currency) currency->UpdateGrow();
    }
    if (GlobalConfig::Ins().StoreRemoteData()) RemoteDataManager::Update();
}

Task<> CoreHandler::DoLogin() {
    // Set before the login starts and not cleared again: from here on `OnApplicationPause` may
    // start logins and timers too.
    loginAskedFor_ = true;
    // The timer and a return from pause may both ask around midnight. The second caller gets the
    // running task, so the day is not counted twice.
    if (!login_.Running()) login_ = RunLogin();
    return login_;
}

Task<> CoreHandler::RunLogin() {
    co_await SynchronizableTime::CacheTimes(UserData::UserId());
    co_await UserData::Ins().UpdateLogin();
    // Comes after the profile's update, so that the remaining time is measured with the new day
    // already counted.
    PrepareForNextDayLogin();
    if (GlobalConfig::Ins().VerboseLog()) Log::Info("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

void CoreHandler::PrepareForNextDayLogin() {
    // Both a login and a return from pause come here; without the kill, the older timer would go
    // on and start a login of its own.
    nextDayLoginDT_.Kill();
    // With 3600 seconds left the login comes after 3600.5, just past the boundary and not right on
    // it.
    nextDayLoginDT_ = DelayedCall(*this, UserData::SecondsForNextDay() + kGapLoginTime, [this] { DoLogin(); });
}

void CoreHandler::OnApplicationPause(bool paused) {
    // A login ahead of the boot's own would count the day before any feature listens.
    if (!loginAskedFor_) return;
    // The timer does not run on through a pause; the remaining time is read anew on return. Paused
    // with 100 seconds left, a return after 40 arms the timer for 60.5, and a return after 150
    // logs in at once.
    if (paused) {
        nextDayLoginDT_.Kill();
    } else if (UserData::SecondsForNextDay() <= 0) {
        DoLogin();
    } else {
        PrepareForNextDayLogin();
    }
}

Event<const ActionData&>& CoreHandler::OnGameActionEvent() {
    return HubEvents::Ins().onGameAction;
}

Event<bool>& CoreHandler::OnLoginEvent() {
    return HubEvents::Ins().onLogin;
}

float CoreHandler::ScaleFactor() {
    return Display::Ins().scaleFactor;
}

void CoreHandler::SetScaleFactor(float factor) {
    Display::Ins().scaleFactor = factor;
}

}  // namespace pelora
