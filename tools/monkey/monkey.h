#pragma once

#include <string>

#include "board/rules/cell.h"
#include "engine/data/random.h"
#include "monkey/grant_audit.h"
#include "monkey/recorded_game.h"

namespace pelora {

/// Plays in bursts of random moves that wait for nothing, and proves after each that the game is still playable and
/// has lost no booster that it granted. It looks at the scene to choose a move, and acts only by driver commands.
class Monkey {
public:
    Monkey(RecordedGame& game, int seed) : game_(game), random_(seed) {}

    /// Throws at the first fault.
    void Play(double seconds);

private:
    void Burst();
    void MakeMove();
    /// Takes a short cut to a state that honest play would reach too seldom.
    void Arrange();
    void JumpToLevel();
    void CrowdBoard();
    void EmptyBoard();

    /// At a rest: every booster granted is noted with the run until it is used.
    void AuditGrants();
    /// Quits or kills the game, once the ledger has learnt what the next launch must find.
    void EndLaunch(bool crash);
    void Expect(const std::optional<GrantFault>& fault);

    void DropWell();
    void DropAnywhere();
    void LiftOrRelease();
    void Pick();
    void TapButton();
    void TapAnywhere();
    void DragAnywhere();
    void UseBooster();
    void UseBag();
    void TakeGift();
    void GoHome();
    void GoOn();
    void Pause();
    void ChangeDay();
    void Relaunch();
    void Wait();

    void WaitUpTo(int frames);
    /// Lets go of what `lift` or `hold` has left on the screen.
    void Release();
    bool OneIn(int times) { return random_.Int(0, times) == 0; }
    const auto& AnyOf(const auto& list) { return list[random_.Int(0, static_cast<int>(std::size(list)))]; }
    Cell AnyCell();
    std::string AnyPoint();
    std::string AnyDish();
    std::string AnyBooster();

    RecordedGame& game_;
    RandomSource random_;
    bool holding_ = false;
    GrantAudit grants_;
    /// The boot of this launch has loaded the run.
    bool loaded_ = false;
};

}  // namespace pelora
