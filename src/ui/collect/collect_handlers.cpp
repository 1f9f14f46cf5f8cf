/*
 * Moves pending gains from `CollectingManager` to a burst of `AnimConfig`, and each arrival back
 * to sounds, events and a counter. `TryPlay` is the gate. Behind it, `PlayAnim` takes the requests
 * that suit the handler out of the manager, `DoPlay` starts them, and `OnAnimDone` follows the
 * arrivals. The stat handler also makes its own requests, which come back to it through the
 * manager's announcement.
 */
#include "ui/collect/collect_handlers.h"

#include <utility>

#include "engine/screens/popups.h"
#include "foundation/timing/executer.h"
#include "ui/collect/collecting_manager.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {

bool CollectHandler::CanPlayCollect() {
    const CollectingManager& manager = CollectingManager::Ins();
    // A refused request stays in the manager. Setting `AllowCollect` again starts nothing by
    // itself: the next announcement, enabling or queue change does.
    return manager.AllowCollect && (manager.AllowPopupCollect() || Popups::Ins().QueueLength() == 0);
}

void CollectHandler::TryPlay() {
    if (CanPlayCollect()) PlayAnim();
}

void CollectHandler::PlayAnim() {
    if (const auto requests = CollectingManager::Ins().Find(type, true)) DoPlay(*requests);
}

void CollectHandler::DoPlay(const std::vector<CollectRequest>& requests) {
    // A search by item gives an empty list when only other items are pending, and that must not
    // raise the start sound or event.
    if (requests.empty()) return;
    if (startSfx) startSfx->Play();
    OnStart();
    // Each request restarts the count: 3 units and then 5 make 8 arrivals measured against 5, so
    // the share ends at 1.6.
    for (const CollectRequest& request : requests) PlayCollect(request);
}

void CollectHandler::PlayCollect(const CollectRequest& request) const {
    // Both looks are set even when empty, so that a prefab from the request before does not hide
    // this one's icon.
    animConfig->Prefab = request.prefab;
    animConfig->Icon = request.icon;
    animConfig->Collect(request.amount);
}

void CollectHandler::OnAnimDone(int count, float percent) {
    if (collectSfx) collectSfx->Play();
    OnProcess(count, percent);
    if (percent >= 1) OnEnd();
}

void CollectHandler::OnCreate() {
    animConfig->onAnimDone = {this, &CollectHandler::OnAnimDone};
}

void CollectHandler::OnEnable() {
    Popups::Ins().onQueueUpdated.Add(WhileEnabled(), [this] { TryPlay(); });
    // Subscribing calls `OnNotify` at once and may start a burst, so a subclass prepares what its
    // `PlayAnim` needs before it calls this base.
    CollectingManager::Ins().Subcribe(*this, type);
}

void CollectHandler::OnDisable() {
    if (const auto manager = CollectingManager::Existing()) manager->Unsubcribe(*this);
}

void CollectCurrencyHandler::PlayAnim() {
    const auto request = CollectingManager::Ins().FindCurrency(uiCurrency->currencyId, true);
    if (!request) return;
    // For less than one unit nothing flies, so no arrival would bring the counter up to date.
    request->amount > 0 ? uiCurrency->ShowLastValue() : uiCurrency->UpdateUI();
    DoPlay(*request);
}

void CollectCurrencyHandler::OnAnimDone(int /*count*/, float percent) {
    if (collectSfx) collectSfx->Play();
    Currency& currency = uiCurrency->GetCurrency();
    // What was spent during the flight is shown already, and must not seem to come back.
    uiCurrency->ShowLastValueWithPercent(currency.Modifier() < 0 ? 1 : Clamp01(percent));
    currency.NewValueChanged = false;
    UserCurrency::Ins().dirty = true;
    if (percent >= 1) OnEnd();
}

void CollectCurrencyHandler::OnEnable() {
    uiCurrency->CollectHandlerListening = true;
    CollectHandler::OnEnable();
}

void CollectCurrencyHandler::OnDisable() {
    if (uiCurrency) uiCurrency->CollectHandlerListening = false;
    CollectHandler::OnDisable();
}

void CollectItemHandler::PlayAnim() {
    if (const auto requests = CollectingManager::Ins().FindItems(itemType, true)) DoPlay(*requests);
}

void CollectStatHandler::PlayAnim() {
    if (const auto request = CollectingManager::Ins().FindStat(statId, true)) DoPlay(*request);
}

void CollectStatHandler::OnAnimDone(int count, float percent) {
    // The base raises its events first, so a listener of `OnEnd` runs before the counter shows its
    // last step.
    CollectHandler::OnAnimDone(count, percent);
    ShowRise(Clamp01(percent));
}

void CollectStatHandler::OnEnable() {
    if (uiUserStat && uiUserStat->stat != kNoId) statId = uiUserStat->stat;
    CollectHandler::OnEnable();
    if (statId == kNoId) return;
    // Both values start level, so a rise that happened while this was disabled makes no request.
    currentValue_ = lastValue_ = UserData::Stat(statId).AsInt();
    UserData::Ins().Subscribe(statId.ToString(), {WhileEnabled(), [this](BaseUserData&) { OnStatChanged(); }}, false);
}

void CollectStatHandler::OnStatChanged() {
    // If 10 was current and the stat is now 15, this leaves 10 as the last value, 15 as the
    // current one and a rise of 5.
    lastValue_ = std::exchange(currentValue_, UserData::Stat(statId).AsInt());
    const std::int64_t diff = std::int64_t{currentValue_} - lastValue_;
    if (diff <= 0 || !animConfig->ActiveAndEnabled() || CollectingManager::Ins().FindStat(statId, false)) return;

    // The counter returns to the old value at once. The request follows a frame later, and its
    // announcement leads back to `PlayAnim`.
    ShowRise(0);
    LateExe::Executer(*this).DelayExecuteByFrame(
        1, [request = CollectStat(statId, diff)] { CollectingManager::Ins().AddRequest(request); });
}

void CollectStatHandler::ShowRise(float percent) const {
    constexpr double kHundredths = 100;
    const double shown = std::lerp(double(lastValue_), double(currentValue_), double(percent));
    // Rounds to hundredths: a third of the way from 10 to 20 shows 13.33.
    if (uiUserStat) uiUserStat->UpdateText(fmt::to_string(std::round(shown * kHundredths) / kHundredths));
}

}  // namespace pelora
