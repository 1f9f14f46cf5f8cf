#pragma once

#include <map>

#include "engine/core/node.h"
#include "engine/routines/task.h"

namespace pelora {

/// The first run's lesson: a hand shows how to drag from the tray to the board, until the player touches the screen.
class BoardTutorial : public Component {
public:
    void Start() { TutorialCoroutine(); }
    /// Ends the lesson for good.
    void StopTutorial();
    /// Ends it for now.
    void Cancel();

private:
    Routine TutorialCoroutine();
    /// After a moment, unless the lesson has ended.
    Routine ShowHand();
    Routine MoveHand();
    /// Whether a finger or the mouse is down on the game, and not on an ad over it.
    bool PlayerPresses();

    Handle<Node> handFX_;
    bool hidesBars_ = false;
    /// Whether each touch that has been seen began on an ad, until it is lifted.
    std::map<int, bool> onAd_;
};

}  // namespace pelora
