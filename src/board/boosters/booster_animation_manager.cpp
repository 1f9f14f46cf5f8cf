/*
 * Animates the booster tools as tween sequences, and for the brush and the spoon as coroutines
 * that handle the dishes too. A call takes its tool from the pool through InitAnim, usually brings
 * it in with Approach, appends the steps of its own, and finishes with Leave, whose fade returns
 * the tool to the pool. The sequences touch no dish except for the scissors, which slice sprites.
 * What the other boosters do to their dishes runs in BoosterDishInteraction with waits of its own,
 * so a timing changed here has to be matched there.
 */
#include "board/boosters/booster_animation_manager.h"

#include "board/board_look.h"
#include "board/boosters/booster_dish_interaction.h"
#include "board/boosters/booster_tool.h"
#include "board/dishes/dish_spawner.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/booster_rules.h"
#include "board/sound_manager.h"
#include "board/state/user_property.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

// Moves, fades and the slicing times in Cut share this value, so that a cut still falls where the
// scissors are when it is changed.
constexpr float kMoveSeconds = 0.5f;
/// A tool takes aim for this long when it has arrived.
constexpr float kAim = 0.15f;

Tween Move(BoosterTool& tool, Vec2 to) {
    return TweenMove(tool.GetNode(), to, kMoveSeconds);
}

Tween Tilt(BoosterTool& tool, float degrees, float seconds) {
    return TweenRotate(tool.GetNode(), degrees, seconds, Turn::Whole);
}

/// The moment at which a tool sets to work.
std::function<void()> Work(BoosterTool& tool, const char* sound) {
    // The function keeps a reference to the tool and the bare pointer to the sound's name, so both
    // must last until the sequence calls it.
    return [&tool, sound] {
        PlaySfx(sound);
        if (tool.particles) tool.particles->Play();
    };
}

ObjectPool& Pools() {
    return *GameManager::Ins().customObjPool;
}

/// Splits each dish on the line as the scissors pass over it.
Tween Cut(BoosterTool& tool, Vec2 from, Vec2 to, const Dishes& dishes) {
    // The move is linear because the callbacks below turn distance into time. The handle is const,
    // yet the calls below still extend the same sequence.
    const Sequence cut = Sequence(tool).Append(Move(tool, to).SetEase(Ease::Linear));
    for (const auto& dish : dishes) {
        const Vec2 position = dish->mapGridObject->Center();
        // The margin of one unit gives the line its width: for a cut from (-3, 0) to (3, 0), a
        // dish at (0, 0.8) counts and one at (0, 1.5) does not. `from` must be the left or lower
        // end, as it becomes the lower corner.
        if (!Rect{from - 1.0f, to + 1.0f}.Contains(position)) continue;
        // On that same cut a dish at (0, 0) is sliced after 0.5 * 3 / 6 = 0.25 seconds. The handle
        // is copied and tested again when the time comes, since the dish may be gone by then. The
        // two ends must differ, as their distance divides.
        cut.InsertCallback(kMoveSeconds * glm::distance(from, position) / glm::distance(from, to), [=] {
            if (dish) SliceSprites(dish->GetNode(), from, to);
        });
    }
    return cut;
}

}  // namespace

BoosterTool& BoosterAnimationManager::InitAnim(UserStatId stat) {
    auto& tool = Handle(Pools().GetBoosterInPool(stat))->GetObject().Require<BoosterTool>();
    // Leave undoes none of the tilts or scales of a use, so the tool is reset here, before new
    // tweens are built on it.
    tool.Reset();
    return tool;
}

Sequence BoosterAnimationManager::Approach(BoosterTool& tool, Vec2 target) {
    // The fade runs beside the move, so whatever is appended next starts after 0.5 seconds, not
    // after 1.
    return Sequence(WhileEnabled()).Append(Move(tool, target + tool.destOffset)).Join(tool.Fade(1, kMoveSeconds));
}

Tween BoosterAnimationManager::Leave(BoosterTool& tool, float seconds) {
    // The tool is returned only when the fade is over, so nothing may use it after this step.
    return tool.Fade(0, seconds).OwnedBy(WhileEnabled()).OnComplete([&tool] { ReturnToPool(tool.GetNode()); });
}

Tween BoosterAnimationManager::DoShovelAnim(Vec2 dish) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterShovel);
    // The shovel digs 2.15 seconds in: 0.5 for the approach, 0.15 of aim, 1 of tilting back and
    // 0.5 of rest.
    return Approach(tool, dish)
        .AppendInterval(kAim)
        .Append(Tilt(tool, -20, 1))
        .AppendInterval(0.5)
        .AppendCallback(Work(tool, SFXDefine::kShovel))
        .Append(Tilt(tool, 12, 0.2f).SetEase(Ease::InBack))
        .AppendInterval(0.5)
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoGoldenShovelAnim(Vec2 firstIdxDish, Vec2 lastIdxDish) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterGoldenShovel);
    const bool alone = firstIdxDish == lastIdxDish;
    const Vec2 reach{0, 2};
    tool.particles->Play();
    // For a single dish the stroke runs from two units below it to two above, as there is no
    // second dish to move to. Subtracting destOffset cancels the one that Approach adds: with a
    // dish at (1, 3) the tool arrives at (1, 1) and ends at (1, 5).
    return Approach(tool, alone ? firstIdxDish - reach - tool.destOffset : firstIdxDish)
        .AppendInterval(0.5)
        .Append(Move(tool, alone ? firstIdxDish + reach : lastIdxDish))
        .AppendInterval(0.25)
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoPipingBagAnim(Vec2 dish) {
    constexpr int kPoints = 32;
    BoosterTool& tool = InitAnim(UserProperty::kBoosterPipingBag);
    std::vector<Vec2> circle;
    // The points lie one unit around the place where the tool arrived, 11.25 degrees apart, and
    // the first is not repeated at the end.
    for (int i = 0; i < kPoints; ++i) circle.push_back(dish + tool.destOffset + Rotated({1, 0}, 360.0f * i / kPoints));
    return Approach(tool, dish)
        .AppendInterval(kAim)
        .AppendCallback(Work(tool, SFXDefine::kPipingBag))
        .Append(TweenPunchScale(tool.GetNode(), -0.1f, 0.4f, 5))
        .Append(TweenPath(tool.GetNode(), circle, 2, true))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoHammerAnim(Vec2 dish) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterHammer);
    return Approach(tool, dish)
        .AppendInterval(kAim)
        .Append(Tilt(tool, 20, 0.2f))
        .Append(Tilt(tool, -110, 0.3f).SetEase(Curve{{0, 0}, {0.45f, 0.15f}, {0.8f, 1}}))
        .AppendCallback([dish] {
            // The effect belongs at the dish itself, while the tool's node stands off by
            // destOffset.
            PlaySfx(SFXDefine::kHammer);
            PooledEffect::Play(*Pools().HammerSlamFX, dish);
        })
        .Append(TweenScale(tool.GetNode(), {1.1f, 0.9f}, 0.1f).SetLoops(2, Loop::Yoyo))
        .Join(TweenShakePosition(GameManager::Ins().field->camera->GetNode(), 0.2f, {0.1f, 0.3f}, 25))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoPinwheelAnim(Vec2 position) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterPinwheel);
    // Approach is not used here: the pinwheel fades in where it stands and only then moves. Its
    // part, not the whole tool, makes three turns in 0.8 seconds.
    return Sequence(WhileEnabled())
        .Append(tool.Fade(1, kMoveSeconds))
        .Append(Move(tool, position))
        .AppendCallback([position] {
            PooledEffect::Play(*Pools().PinwheelWhirlFX, position);
            PlaySfx(SFXDefine::kPinwheel);
        })
        .Append(TweenRotate(*tool.part, 1080, 0.5f + 2 * kAim, Turn::Whole).SetEase(Ease::InOutSine))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoFlourBagAnim(Vec2 pot) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterFlourBag);
    return Approach(tool, pot)
        .AppendInterval(kAim)
        .Append(Tilt(tool, 10, 0.5f))
        .AppendInterval(kAim)
        .Append(Tilt(tool, -40, 0.3f))
        .AppendCallback(Work(tool, SFXDefine::kFlourbag))
        .Append(TweenShakeRotation(tool.GetNode(), 1.5f, 5, 8))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoScissorsAnim(Vec2 left, Vec2 right, Vec2 bottom, Vec2 top, const Dishes& cuttable) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterScissors);
    // The sound starts within the approach and does not lengthen it. The second cut begins at 2
    // seconds: 0.5 + 0.5 + 0.25 + 0.25 + 0.5. Both cuts read the dishes' positions now, while the
    // sequence is built, and a dish where they cross is sliced twice.
    return Approach(tool, left)
        .InsertCallback(0.3, Work(tool, SFXDefine::kScissors))
        .Append(Cut(tool, left, right, cuttable))
        .AppendInterval(0.25)
        .Append(Tilt(tool, 90, 0.25f))
        .Append(Move(tool, bottom))
        .Append(Cut(tool, bottom, top, cuttable))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoOvenAnim(Vec2 dish) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterOven);
    return Approach(tool, dish)
        .AppendCallback(Work(tool, SFXDefine::kOven))
        .Append(TweenShakeScale(tool.GetNode(), 0.35f, 0.08f, 16))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoGloveAnim(Vec2 pos1, Vec2 pos2) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterGlove);
    return Approach(tool, pos1)
        .Append(TweenPunchScale(tool.GetNode(), -0.15f, kAim))
        .Append(Move(tool, pos2))
        .Append(Leave(tool));
}

Tween BoosterAnimationManager::DoPaintAnim(Vec2 dish, ColorType color) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterPaint);
    // The colour must be set before the sequence starts, because Work plays the particles at its
    // very beginning, while the tool is still on its way.
    tool.particles->style.colors = {GlazeColor(color)};
    const Sequence strokes = Approach(tool, dish).InsertCallback(0, Work(tool, SFXDefine::kPaint)).AppendInterval(kAim);
    for (const Vec2& to : {Vec2{0.96f, 0.64f}, Vec2{-0.56f, -0.76f}, Vec2{0.6f, -0.35f}, Vec2{-0.2f, -0.93f}}) {
        strokes.Append(TweenMove(*tool.part, to, kMoveSeconds, Space::Local).SetEase(Ease::InOutSine));
    }
    return strokes.Append(Leave(tool));
}

Tween BoosterAnimationManager::DoSweeperAnim(Vec2 firstIdx, Vec2 lastIdx) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterPalette);
    const Sequence sweep = Approach(tool, firstIdx)
                               .AppendInterval(0.5)
                               .Append(TweenShakeRotation(tool.GetNode(), 0.5f, 25))
                               .AppendCallback(Work(tool, SFXDefine::kSweeper));
    // With a single target the move and its pause are left out, which saves 0.75 seconds of
    // standing still.
    if (lastIdx != firstIdx) sweep.Append(Move(tool, lastIdx + tool.destOffset)).AppendInterval(0.25);
    return sweep.Append(Leave(tool));
}

Routine BoosterAnimationManager::DoBrushAnimCoroutine(Dishes dishList) {
    const GameManager& game = GameManager::Ins();
    BoosterTool& tool = InitAnim(UserProperty::kBoosterBrush);
    // This runs on its own while the routine goes on: the sound comes 0.2 seconds in, and the
    // first dish at 0.7, when the brush has arrived.
    Approach(tool, {-6, tool.startPos.y});
    co_await Seconds(0.2);
    Work(tool, SFXDefine::kBrush)();
    co_await Seconds(0.5);

    std::vector<Cell> cells;
    for (const auto& dish : dishList) {
        if (!dish) co_return;
        cells.push_back(dish->mapGridObject->Place());
        Node& node = dish->GetNode();
        // A new dish follows every 0.1 seconds while a move takes 0.5, so the moves overlap
        // instead of stopping at each dish. The shake changes its direction from one dish to the
        // next.
        Sequence(WhileEnabled())
            .Join(Move(tool, node.Position()))
            .Join(TweenShakeRotation(*tool.part, 0.1f, cells.size() % 2 ? 12 : -12));
        TweenRotate(node, 360, 0.75f, Turn::Whole);
        TweenScale(node, 0, 0.75f);
        co_await Seconds(0.1);
    }

    Leave(tool, 0.75f);
    // Entry i of the destinations belongs to dish i, so cells and dishList must keep the same
    // order and length. The list must hold at least one dish, as the last cell is where the dishes
    // come out.
    const MapCells destinations = game.Grid().Tiles(BrushDestinations(cells, GameRandom()));
    const Vec2 brush = game.Grid().GetCellCenter(cells.back());
    for (std::size_t i = 0; i < dishList.size(); ++i) {
        if (dishList[i]) game.spawner->SpawnGridDishViaBooster(*dishList[i], brush, *destinations[i]);
    }
    // Nothing started above is awaited, so this wait keeps the routine running past the brush's
    // fade of 0.75 seconds.
    co_await Seconds(1.5);
}

Routine BoosterAnimationManager::DoRemove3PotsCoroutine(Dishes potList) {
    BoosterTool& tool = InitAnim(UserProperty::kBoosterSpoon);
    tool.Fade(1, 0.25f);
    co_await Seconds(0.5);
    for (const auto& dish : potList) {
        if (!dish) continue;
        dish->SetRaised(true);
        // Awaiting each sequence keeps the dishes one after the other. The times are absolute: the
        // spoon dips until 0.65, flicks until 0.9, throws the dish at that moment and is level
        // again at 1.4.
        co_await Sequence(WhileEnabled())
            .Insert(0, Move(tool, dish->GetNode().Position() + tool.destOffset))
            .Insert(0.15, Tilt(tool, -35, 0.5f))
            .Insert(0.65, Tilt(tool, 20, 0.25f).SetEase(Ease::InBack))
            .InsertCallback(0.9,
                            [dish] {
                                PlaySfx(SFXDefine::kSpoon);
                                if (dish) BoosterDishInteraction::ThrowOff(*dish);
                            })
            .Insert(0.9, Tilt(tool, 0, 0.5f));
    }
    co_await Leave(tool);
}

}  // namespace pelora
