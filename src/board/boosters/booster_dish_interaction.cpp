/*
 * Carries out what a booster does to the dishes on the board and to the pieces in the tray, in
 * time with a tool that is animated elsewhere. DoAnimation waits for the given delay, then picks
 * the routine for the booster's type, which adds a wait of its own before it throws, smashes,
 * completes, swaps or erases. Dishes are held through handles that are tested again after a wait,
 * because a dish may disappear in the meantime. Most of the removals and completions end in calls
 * to the dish or to GameManager, which settle the cell.
 */
#include "board/boosters/booster_dish_interaction.h"

#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/sound_manager.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

/// From a dish's completion to its clearing.
constexpr double kAdmireSeconds = 0.5;
// Separates the starts of neighbours in CompletePieces and Erase, whose animations overlap.
constexpr double kStagger = 0.2;

void ScatterCrumbs(const Node& dish) {
    PooledEffect::Play(*GameManager::Ins().customObjPool->CrumbsFX, dish.Position());
}

template <class Function>
void ForEachLeft(const Dishes& dishes, Function function) {
    // Handles are tested at the moment of the call, so a dish destroyed during an earlier wait is
    // passed over.
    for (const auto& dish : dishes) {
        if (dish) function(*dish);
    }
}

Tween Leap(PlacedDishController& dish, Vec2 to, float height) {
    Node& node = dish.GetNode();
    dish.SetRaised(true);
    // Growing and shrinking back take 0.25 seconds each, which fills the 0.5 seconds of the jump.
    return Sequence(dish)
        .Join(TweenJump(node, to, height, 1, 0.5f).SetEase(Ease::InOutQuad))
        .Join(TweenScale(node, 1.25f, 0.25f).SetLoops(2, Loop::Yoyo))
        .OnComplete([&dish] { dish.SetRaised(false); });
}

Tween RubOut(PlacedDishController& dish) {
    Node& node = dish.GetNode();
    // The dish gives up its cell before the animation, so the cell does not hold it for the second
    // that it takes to vanish. Destroying the node at the end is then enough.
    dish.LeaveCell();
    dish.SetRaised(true);
    return Sequence(dish)
        .Append(TweenJump(node, node.Position(), 0.5f, 1, 0.25f))
        .Append(TweenShakeRotation(node, 0.25f, 18, 20))
        .AppendCallback([&node] {
            PlaySfx(SFXDefine::kEraser);
            ScatterCrumbs(node);
        })
        .Append(TweenRotate(node, 360, 0.5f, Turn::Whole))
        .Join(TweenScale(node, {0, 0.5f}, 0.5f))
        .OnComplete([&node] { node.Destroy(); });
}

}  // namespace

BoosterDishInteraction& BoosterDishInteraction::Ins() {
    return *GameManager::Ins().dishInteraction;
}

Routine BoosterDishInteraction::DoAnimation(BoosterActionType type, double delay, BoosterEffect effect) {
    using enum BoosterActionType;
    // This delay and the waits below are plain numbers that nothing ties to the tool's sequence.
    // The shovel's dish, for example, flies at delay + 1.75 seconds, whatever its tool is doing.
    co_await Seconds(delay);
    switch (type) {
        case Shovel:
            co_await Seconds(1.75);
            ForEachLeft(effect.boardDishes, ThrowOff);
            break;
        case Paint:
            co_await Seconds(1);
            ForEachLeft(effect.boardDishes, [&](auto& dish) { dish.AutoPaintPetalsWithColor(effect.colorToPaint); });
            break;
        case GoldenShovel: co_await Scoop(effect.boardDishes); break;
        case Hammer: co_await Smash(effect.boardDishes, 0.3, 0.05f); break;
        case Scissors: co_await Smash(effect.boardDishes, 2, 0.1f); break;
        case PipingBag: co_await Complete(effect.boardDishes, 1); break;
        case Oven: co_await Complete(effect.boardDishes, 0.5); break;
        case Palette: co_await CompletePieces(effect.playerDishes); break;
        // `at` throws if the entry is missing: the flour bag needs one tray piece, and the glove
        // below needs two cells.
        case FlourBag: co_await DustWithFlour(effect.playerDishes.at(0)); break;
        case Glove: co_await Swap(effect.mapGridObjs.at(0), effect.mapGridObjs.at(1)); break;
        case Eraser: co_await Erase(effect.boardDishes); break;
        // These are the tool's own doing.
        case Pinwheel:
        case Paintroller:
        case Remove3: break;
    }
}

void BoosterDishInteraction::ThrowOff(PlacedDishController& dish) {
    Node& node = dish.GetNode();
    // Leaving the cell comes first, as the flight lasts a second and is not awaited by this
    // function. The spoon's routine uses it as well.
    dish.LeaveCell();
    dish.SetRaised(true);
    ScatterCrumbs(node);
    Sequence(dish)
        .Join(TweenJump(node, GameManager::Ins().field->OffScreen(), 10, 1, 1))
        .Join(TweenRotate(node, -480, 1, Turn::Whole))
        .Join(TweenScale(node, 0.5f, 1).SetEase(Ease::InQuad))
        .OnComplete([&node] { node.Destroy(); });
}

Routine BoosterDishInteraction::Scoop(Dishes dishes) {
    PlaySfx(SFXDefine::kGoldenShovel);
    const float floor = GameManager::Ins().field->OffScreen().y;
    const Sequence all(WhileEnabled());
    ForEachLeft(dishes, [&](PlacedDishController& dish) {
        Node& node = dish.GetNode();
        dish.SetRaised(true);
        // The turn outlasts the hop, so the fall starts at 1 second and ends at 1.25. Unlike in
        // ThrowOff, the dish is not taken off its cell here beforehand, and DestroySelf follows
        // only after the fall.
        all.Join(Sequence(dish)
                     .Append(TweenJump(node, node.Position(), 1, 1, 0.5f))
                     .Join(TweenRotate(node, 150, 1, Turn::Whole))
                     .Append(TweenMoveY(node, floor, 0.25f).SetEase(Ease::InQuad))
                     .Join(TweenScale(node, 0, 0.25f).SetEase(Ease::InQuad))
                     .OnComplete([&dish] { dish.DestroySelf(0); }));
    });
    co_await all;
}

Routine BoosterDishInteraction::Smash(Dishes dishes, double after, float shrinkSeconds) {
    co_await Seconds(after);
    ForEachLeft(dishes, [&](PlacedDishController& dish) {
        ScatterCrumbs(dish.GetNode());
        TweenScale(dish.GetNode(), 0, shrinkSeconds);
        // The same time goes to the shrinking and to the removal, so the dish goes just as it
        // reaches zero. The routine does not wait for either.
        dish.DestroySelf(shrinkSeconds);
    });
}

Routine BoosterDishInteraction::Complete(Dishes dishes, double after) {
    co_await Seconds(after);
    MapCells completed;
    ForEachLeft(dishes, [&](PlacedDishController& dish) {
        // Only dishes that report a completion are handled below. Their cells are kept rather than
        // the dishes, as it is the cell that is handled after the pause.
        if (dish.AutoCompleteDish()) completed.push_back(dish.mapGridObject);
    });
    co_await Seconds(kAdmireSeconds);
    for (MapGridObject* cell : completed) GameManager::Ins().HandleFullOrEmptyAfterAutoComplete(*cell);
}

Routine BoosterDishInteraction::CompletePieces(Pieces pieces) {
    Routine last;
    // Three pieces are completed at 1, 1.2 and 1.4 seconds. Each takes equally long after its own
    // wait, so the last one started is the last to end, at 1.9, and awaiting it is enough. The
    // earlier routines must run on after `last` is overwritten.
    for (std::size_t i = 0; i < pieces.size(); ++i) last = CompletePiece(pieces[i], 1 + kStagger * i);
    co_await last;
}

Routine BoosterDishInteraction::CompletePiece(Handle<PlayerPlacedDishController> piece, double after) {
    co_await Seconds(after);
    // The piece is tested before each use, since it may be gone after either wait.
    if (piece) piece->AutoCompletePlayerDish();
    co_await Seconds(kAdmireSeconds);
    if (piece) GameManager::Ins().HandleFullOrEmptyPlayerTray(*piece->playerMapGridObject);
}

Routine BoosterDishInteraction::DustWithFlour(Handle<PlayerPlacedDishController> piece) {
    co_await Seconds(1.5);
    if (!piece) co_return;
    PooledEffect::Play(*GameManager::Ins().customObjPool->FlourDripFX, piece->GetNode().Position() + Vec2{0, 0.25f});
    // The piece is completed 2 seconds after the start and handled at 2.5, counting the wait above
    // and the pause in CompletePiece.
    co_await CompletePiece(piece, 0.5);
}

Routine BoosterDishInteraction::Swap(MapGridObject* first, MapGridObject* second) {
    co_await Seconds(0.5);
    const Handle<PlacedDishController> carried = first->GetPlacedDishController();
    const Handle<PlacedDishController> displaced = second->GetPlacedDishController();
    PlaySfx(SFXDefine::kGlove);
    // One goes high and one low, so that they do not seem to collide.
    if (displaced) Leap(*displaced, first->Center(), 1);
    // Both leaps take 0.5 seconds, so waiting for this one covers the other, which started just
    // before.
    if (carried) co_await Leap(*carried, second->Center(), 3);

    // Both cells are cleared before either is filled: clearing the second after the carried dish
    // was set there would remove it again. If the second cell was empty, the first one ends up
    // empty.
    first->ClearPlacedObject();
    second->ClearPlacedObject();
    if (carried) second->SetPlacedDish(*carried);
    if (displaced) first->SetPlacedDish(*displaced);
}

Routine BoosterDishInteraction::Erase(Dishes dishes) {
    Tween last;
    for (const auto& dish : dishes) {
        if (dish) last = RubOut(*dish);
        // The wait also follows a dish that is gone. Four dishes start at 0, 0.2, 0.4 and 0.6
        // seconds, and as rubbing out takes 1 second, the last is done at 1.6.
        co_await Seconds(kStagger);
    }
    co_await last;
}

}  // namespace pelora
