#pragma once

#include "board/grid/map.h"
#include "definitions/records/ids.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"

namespace pelora {

class BoosterTool;

/// Plays the boosters' tools: each comes in from beside the screen, works on its target, and fades back into its pool.
/// Targets are points of the world. Only the brush and the spoon change the board themselves.
class BoosterAnimationManager : public Component {
public:
    Tween DoShovelAnim(Vec2 dish);
    /// The two are the same point in a column of one dish, and likewise for the sweeper.
    Tween DoGoldenShovelAnim(Vec2 firstIdxDish, Vec2 lastIdxDish);
    Tween DoPipingBagAnim(Vec2 dish);
    Tween DoHammerAnim(Vec2 dish);
    Tween DoPinwheelAnim(Vec2 position);
    Tween DoFlourBagAnim(Vec2 pot);
    /// Cuts those of the dishes that lie on its two ways.
    Tween DoScissorsAnim(Vec2 left, Vec2 right, Vec2 bottom, Vec2 top, const Dishes& cuttable);
    Tween DoOvenAnim(Vec2 dish);
    Tween DoGloveAnim(Vec2 pos1, Vec2 pos2);
    Tween DoPaintAnim(Vec2 dish, ColorType color);
    Tween DoSweeperAnim(Vec2 firstIdx, Vec2 lastIdx);

    /// Sweeps the dishes up, and puts them back on the same cells in a random order.
    Routine DoBrushAnimCoroutine(Dishes dishList);
    /// Flips the dishes off the board, one after the other.
    Routine DoRemove3PotsCoroutine(Dishes potList);

private:
    /// Takes the booster's tool from its pool.
    BoosterTool& InitAnim(UserStatId stat);
    /// A sequence in which the tool fades in on its way to the target.
    Sequence Approach(BoosterTool& tool, Vec2 target);
    Tween Leave(BoosterTool& tool, float seconds = 0.5f);
};

}  // namespace pelora
