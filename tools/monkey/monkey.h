#pragma once

#include <string>

#include "board/rules/cell.h"
#include "engine/data/random.h"
#include "monkey/recorded_game.h"

namespace pelora {

/// Plays in bursts of random moves that wait for nothing, and proves after each that the game is still playable. It
/// looks at the scene to choose a move, and acts only by driver commands.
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

    RecordedGame& game_;
    RandomSource random_;
    bool holding_ = false;
};

}  // namespace pelora
