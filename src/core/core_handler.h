#pragma once

#include <cstdint>
#include <vector>

#include "definitions/game/actions.h"
#include "definitions/records/ids.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_mono.h"

namespace pelora {

class Currency;
class Shop;

/// The hub that keeps the features going for the whole run: it hands game actions round, runs the daily login at the
/// start and after each midnight, and does the periodic work. Its node is a root, with a `TickInterval`.
class CoreHandler : public SingletonMono<CoreHandler> {
public:
    /// Seconds from the day's boundary to the login that counts the new day.
    static constexpr double kGapLoginTime = 0.5;

    /// Reports a deed of the player and its amount. Layers below the hub use `ActionReport`.
    static void DoAction(const ActionData& action, std::int64_t value);
    /// Raised with each action, after the features have seen it.
    static Event<const ActionData&>& OnGameActionEvent();

    /// The player has come to, or left, a place where an offer may be shown.
    static void EnterLocation(LocationId location);
    static void ExitLocation(LocationId /*location*/) {}

    /// Wires the hub to the player's data. Once a run, after the cloud document has been merged.
    void Init();

    /// Fetches the server's timers, lets the profile count the day, and arms the timer for the next one. A login that
    /// is asked for while one runs is that same login.
    Task<> DoLogin();
    void PrepareForNextDayLogin();

    /// The login pass of the features, which runs inside `DoLogin`.
    static void UpdateLogin(bool newDay);
    /// Raised at the end of each login pass, with true on a new day.
    static Event<bool>& OnLoginEvent();

    /// The share of the screen's resolution that the game is drawn at.
    static float ScaleFactor();
    static void SetScaleFactor(float factor);

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    /// Keeps layers, locks and tracks in step with the player's stats, from their present values on.
    void FollowStats();
    Task<> RunLogin();
    void ListPeriodicWork();
    void OnTick();

    std::vector<Handle<Shop>> refreshableShops_;
    std::vector<Handle<Currency>> growableCurrencies_;
    Task<> login_;
    bool loginAskedFor_ = false;
    Tween nextDayLoginDT_;
};

/// Marks a screen or popup as a place where offers may be shown.
class UILocation : public Component {
public:
    void OnEnable() override { CoreHandler::EnterLocation(location); }
    void OnDisable() override { CoreHandler::ExitLocation(location); }

    LocationId location;
};

}  // namespace pelora
