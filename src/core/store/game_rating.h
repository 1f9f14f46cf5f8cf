#pragma once

#include "engine/routines/task.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Runs the store's own review flow and then opens the game's store page. When the flow fails, nothing happens.
class GameRating : public SingletonMono<GameRating> {
public:
    static void Show() { Ins().Show_Internal(); }
    Routine Show_Internal();
};

}  // namespace pelora
