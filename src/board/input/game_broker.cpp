/*
 * Passes notifications by scope through one shared provider, and builds the haptics on top of it.
 * A click reaches `NotifyHaptic::Play`, which notifies its key's name; the `VibrateHandler`
 * subscribed to that name then plays the source on its node. Handlers listen only while enabled.
 */
#include "board/input/game_broker.h"

#include "board/game_manager.h"
#include "engine/ui/button.h"
#include "foundation/platform/haptic_source.h"

namespace pelora {
namespace {

constexpr float kHapticInterval = 0.1f;

}  // namespace

void GameBroker::Notify(const Scopes& scopes) {
    // Without a `GameManager` the notification is dropped, not kept for later.
    if (const auto game = GameManager::TryIns()) Ins().provider_.Notify(*game, scopes);
}

void GameBroker::Subscribe(IObserver& observer, const Scopes& scopes) {
    Ins().provider_.Subscribe(observer, scopes);
    // Called after registering, with all the scopes it asked for, so the observer starts from the
    // current state.
    if (const auto game = GameManager::TryIns()) observer.OnNotify(*game, scopes);
}

void GameBroker::Subscribe(const std::string& scope, const Handler& handler, bool notifyInstant) {
    Ins().provider_.Subcribe(scope, handler);
    if (const auto game = GameManager::TryIns(); game && notifyInstant) handler(*game);
}

void VibrateHandler::OnEnable() {
    // Passing false matters: an instant call would vibrate each time the component is enabled
    // during a game.
    GameBroker::Subscribe(EnumName(listenKey_), {this, &VibrateHandler::DoVibrate}, false);
}

void VibrateHandler::OnDisable() {
    // Must name the same scope and handler as `OnEnable`.
    GameBroker::Unsubscribe(EnumName(listenKey_), {this, &VibrateHandler::DoVibrate});
}

void VibrateHandler::DoVibrate() {
    GetNode().Require<HapticSource>().Play();
}

void NotifyHaptic::OnFirstFrame() {
    Button* button = GetNode().Get<Button>();
    if (isUIButton && button) button->onClick.Add(this, &NotifyHaptic::Play);
}

void NotifyHaptic::Play() {
    Log::Info("Ambo - Do Haptic");
    GameBroker::Notify({EnumName(Key)});
}

void AddHaptics(Node& node) {
    // Each key gets its own child node, because `DoVibrate` looks for the source on its own node
    // and each key needs a different haptic type.
    const auto addHandler = [&node](VibrateKey key, HapticType type) {
        Node& host = node.AddChild(EnumName(key));
        auto& source = host.Add<HapticSource>();
        source.type = type;
        source.interval = kHapticInterval;
        host.Add<VibrateHandler>(key);
    };
    addHandler(VibrateKey::UIVibrate, HapticType::Selection);
    addHandler(VibrateKey::DoVibrate, HapticType::Success);

    auto& click = node.Add<NotifyHaptic>(VibrateKey::UIVibrate);
    // One listener on the shared event serves every button; actions other than a click are
    // ignored.
    Button::OnAnyAction().Add(click, [&click](Button&, ButtonAction action) {
        if (action == ButtonAction::Click) click.Play();
    });
}

}  // namespace pelora
