#include "board/input/game_broker.h"

#include "board/game_manager.h"
#include "engine/ui/button.h"
#include "foundation/platform/haptic_source.h"

namespace pelora {

void GameBroker::Notify(const Scopes& scopes) {
    if (const auto game = GameManager::TryIns()) Ins().provider_.Notify(*game, scopes);
}

void GameBroker::Subscribe(IObserver& observer, const Scopes& scopes) {
    Ins().provider_.Subscribe(observer, scopes);
    if (const auto game = GameManager::TryIns()) observer.OnNotify(*game, scopes);
}

void GameBroker::Subscribe(const std::string& scope, const Handler& handler, bool notifyInstant) {
    Ins().provider_.Subcribe(scope, handler);
    if (const auto game = GameManager::TryIns(); game && notifyInstant) handler(*game);
}

void VibrateHandler::OnEnable() {
    const auto vibrate = [this](GameManager&) { GetNode().Require<HapticSource>().Play(); };
    GameBroker::Subscribe(EnumName(listenKey_), {WhileEnabled(), vibrate}, false);
}

void NotifyHaptic::OnFirstFrame() {
    Button* button = GetNode().Get<Button>();
    if (isUIButton && button) button->onClick.Add(this, &NotifyHaptic::Play);
}

void NotifyHaptic::Play() {
    Log::Info("Ambo - Do Haptic");
    GameBroker::Notify({EnumName(Key)});
}

}  // namespace pelora
