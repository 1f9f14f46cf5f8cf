#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/data/enum_names.h"
#include "foundation/observer.h"

namespace pelora {

class GameManager;

/// Lets the game's components notify each other by scope. The notifications carry the `GameManager`, so while there is
/// none, listeners are only registered.
class GameBroker : public PerWorld<GameBroker> {
public:
    using Handler = Callback<GameManager&>;

    static void Notify(const Scopes& scopes);
    /// The observer is called at once too.
    static void Subscribe(IObserver& observer, const Scopes& scopes);
    static void Subscribe(const std::string& scope, const Handler& handler, bool notifyInstant);
    static void Unsubscribe(IObserver& observer) { Ins().provider_.Unsubscribe(observer); }
    static void Unsubscribe(const std::string& scope, const Handler& handler) {
        Ins().provider_.Unsubscribe(scope, handler);
    }

private:
    ObserverProvider<GameManager> provider_;
};

/// Each is notified under its own name.
enum class VibrateKey { UIVibrate, DoVibrate };
constexpr std::string_view EnumNames(VibrateKey) {
    return "UIVibrate, DoVibrate";
}

/// Plays the `HapticSource` beside it whenever its key is notified.
class VibrateHandler : public Component {
public:
    explicit VibrateHandler(VibrateKey listenKey) : listenKey_(listenKey) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void DoVibrate();

    VibrateKey listenKey_;
};

/// Notifies its key when asked to, and on every click of the button beside it.
class NotifyHaptic : public Component {
public:
    explicit NotifyHaptic(VibrateKey key) : Key(key) {}

    VibrateKey Key;
    bool isUIButton = true;

    void Play();

    void OnFirstFrame() override;
};

/// Adds a handler for each key below `node`, and has every button of the game notify `UIVibrate`.
void AddHaptics(Node& node);

}  // namespace pelora
