// Each booster from its target to its close: which dishes it affects, the tool that is shown, and how long after the
// tool's start the effect begins.

#include "board/board_screens.h"
#include "board/boosters/booster_animation_manager.h"
#include "board/boosters/booster_controller.h"
#include "board/boosters/booster_dish_interaction.h"
#include "board/boosters/booster_pinwheel.h"
#include "board/boosters/booster_selectors.h"
#include "board/boosters/booster_tool.h"
#include "board/dishes/dish_spawner.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/flow/slice_sorter.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/state/currencies.h"
#include "board/state/user_property.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

using enum BoosterActionType;

// Counted in seconds from the call to ClosePopupAndSaveBoard. The oven, the palette and the flour
// bag wait this long before they ask for new tray pieces.
constexpr double kRefillDelay = 1;
constexpr double kPinwheelSortDelay = 2;

BoosterAnimationManager& Tools(GameManager& game) {
    return *game.boosterAnimationManager;
}

// Starts the effect without waiting for it, so that the caller can go straight on to the tool's
// animation. The delay therefore runs from about the tool's start: with 0.6 the effect begins
// while the tool is already under way. The glove and the eraser need the finished grids first, so
// they await DoAnimation themselves.
void Affect(GameManager& game, BoosterActionType type, double delay, BoosterEffect effect) {
    game.boosters->HoldFor(BoosterDishInteraction::Ins().DoAnimation(type, delay, std::move(effect)));
}

void Flash(GameManager& game, const MapCells& cells) {
    game.field->gridPrefabVisual->Flash(cells);
}

// Reads the cell of each dish, so it has to run while the dishes still stand on the board. The
// acts call it before they start the effect.
void Flash(GameManager& game, const Dishes& dishes) {
    for (const auto& dish : dishes) Flash(game, {dish->mapGridObject});
}

/// The close step, for the end of a sorting pass.
std::function<void()> Closing(GameManager& game, float delay) {
    // The callback can run after the routine that made it has ended, so it keeps its own copy of
    // the delay and refers to nothing but the game.
    return [&game, delay] { game.ClosePopupAndSaveBoard(delay); };
}

Routine PipingBagOn(GameManager& game, MapCells picked) {
    Flash(game, picked);
    Affect(game, PipingBag, 0.6, {.boardDishes = BoosterPipingBag().GetBoosterAffectedGridDishes(*picked[0])});
    co_await Tools(game).DoPipingBagAnim(picked[0]->Center());
    game.OnGameOverCheck(Closing(game, 1));
}

Routine HammerOn(GameManager& game, MapCells picked) {
    const MapCells cells = BoosterHammer().GetBoosterAffectedGrids(*picked[0]);
    Flash(game, cells);
    // Empty cells flash with the rest, but DishesOn narrows the effect to the cells that hold a
    // dish.
    Affect(game, Hammer, 0.8, {.boardDishes = DishesOn(cells)});
    co_await Tools(game).DoHammerAnim(picked[0]->Center());
    game.OnGameOverCheck(Closing(game, 0.25f));
}

Routine ShovelOn(GameManager& game, MapCells picked) {
    const Dishes dishes = BoosterShovel().GetBoosterAffectedGridDishes(*picked[0]);
    Flash(game, picked);
    // Needs a dish on the picked cell, which is why the shovel is used with the BoardDish target.
    dishes.front()->SetRaised(true);
    Affect(game, Shovel, 0.6, {.boardDishes = dishes});
    co_await Tools(game).DoShovelAnim(picked[0]->Center());
    game.ClosePopupAndSaveBoard(1);
}

Routine GoldenShovelOn(GameManager& game, MapCells picked) {
    const Dishes dishes = BoosterGoldenShovel().GetBoosterAffectedGridDishes(*picked[0]);
    Flash(game, dishes);
    Affect(game, GoldenShovel, 1, {.boardDishes = dishes});
    // The selector lists the column from the bottom, so the tool runs from the lowest dish to the
    // highest; with a single dish both points are the same. The positions are read at the call,
    // before the effect's delay of one second is over.
    co_await Tools(game).DoGoldenShovelAnim(dishes.front()->GetNode().Position(), dishes.back()->GetNode().Position());
    game.ClosePopupAndSaveBoard(0.5f);
}

// Here the tool runs on its own and the act waits for the effect, because the sorter has to see
// the two cells with their final contents. The effect gets a copy of the list, so `picked` is
// still whole for the sorter.
Routine GloveOn(GameManager& game, MapCells picked) {
    Tools(game).DoGloveAnim(picked[0]->Center(), picked[1]->Center());
    co_await BoosterDishInteraction::Ins().DoAnimation(Glove, 0.6, {.mapGridObjs = picked});
    game.sorter->ProcessNextMapGrid(picked, Closing(game, 0.3f));
}

Routine ScissorsOn(GameManager& game, MapCells picked) {
    const auto [row, column] = BoosterScissors().GetBoosterAffectedCrossGrids(*picked[0]);
    const Dishes dishes = BoosterScissors().GetBoosterAffectedGridDishes(*picked[0]);
    Flash(game, row);
    Flash(game, column);
    Affect(game, Scissors, 0.8, {.boardDishes = dishes});
    // The path is given by the end cells of the row and the column, not by the dishes, so it spans
    // both lines even where the outer cells are empty.
    co_await Tools(game).DoScissorsAnim(row.front()->Center(), row.back()->Center(), column.front()->Center(),
                                        column.back()->Center(), dishes);
    game.ClosePopupAndSaveBoard(0.3f);
}

Routine OvenOn(GameManager& game, MapCells picked) {
    const Dishes dishes = BoosterOven().GetBoosterAffectedGridDishes(*picked[0]);
    Flash(game, dishes);
    Affect(game, Oven, 0.6, {.boardDishes = dishes});
    co_await Tools(game).DoOvenAnim(picked[0]->Center());
    // The close is started first, and the routine then runs on for another second so that the tray
    // check comes after it.
    game.ClosePopupAndSaveBoard(1);
    co_await Seconds(kRefillDelay);
    game.CheckSpawnNewPlayerDishes();
}

Routine PaintOn(GameManager& game, MapCells picked, ColorType color) {
    Flash(game, picked);
    Affect(game, Paint, 0.6, {.boardDishes = DishesOn(picked), .colorToPaint = color});
    // Has to come before the animation, or the tool would appear with the colour of an earlier
    // use.
    PaintAnimColorBrush::Ins().SetSprite(color);
    co_await Tools(game).DoPaintAnim(picked[0]->Center(), color);
    game.MoveSlices(*picked[0], Closing(game, 0.3f));
}

Routine PaletteOn(GameManager& game, MapCells picked) {
    const Pieces pieces = BoosterPalette().GetBoosterAffectedPlayerDishes(*picked[0]);
    Affect(game, Palette, 0.6, {.playerDishes = pieces});
    // The sweep goes from the first piece's cell to the last one's, so the row must hold at least
    // one piece; the TrayPiece target is there to provide it.
    co_await Tools(game).DoSweeperAnim(pieces.front()->playerMapGridObject->Center(),
                                       pieces.back()->playerMapGridObject->Center());
    game.ClosePopupAndSaveBoard(1);
    co_await Seconds(kRefillDelay);
    game.CheckSpawnNewPlayerDishes();
}

Routine FlourBagOn(GameManager& game, MapCells picked) {
    Affect(game, FlourBag, 0, {.playerDishes = PiecesOn(picked)});
    co_await Tools(game).DoFlourBagAnim(picked[0]->Center());
    game.ClosePopupAndSaveBoard(0.5f);
    // Runs a second before the tray check below, so pieces dealt by that check cannot count here
    // yet.
    game.CheckGameOver();
    co_await Seconds(kRefillDelay);
    game.CheckSpawnNewPlayerDishes();
}

Routine SpoonOn(GameManager& game, MapCells picked) {
    // No separate effect is started: the dishes go to the tool's own coroutine, and the close
    // waits for it to end.
    co_await Tools(game).DoRemove3PotsCoroutine(DishesOn(picked));
    game.ClosePopupAndSaveBoard(0.25f);
}

Routine BrushOn(GameManager& game, MapCells) {
    // Nothing is picked for this booster. The selector looks at the cell's grid and not at the
    // cell, so any tile serves. The board must hold at least one dish for front() on the next
    // line.
    const Dishes dishes = BoosterBrush().GetBoosterAffectedGridDishes(*game.Grid().Tiles().front());
    // Keeps the cell and not the dish, so that the slices start moving from a fixed place whatever
    // the animation does to the dish.
    MapGridObject* const first = dishes.front()->mapGridObject;
    co_await Tools(game).DoBrushAnimCoroutine(dishes);
    game.MoveSlices(*first, Closing(game, 1));
}

Routine PinwheelOn(GameManager& game, MapCells) {
    co_await game.pinwheelBooster->BoosterSortAllColumnsCoroutine(kPinwheelSortDelay);
    MapCells start;
    // The snapshot is taken after the columns are sorted, so it shows their new contents. If no
    // dish is partly filled, `start` stays empty; the sorter is called all the same, because it
    // carries the close.
    if (const auto cell = FirstPartlyFilledDish(Snapshot(game.Grid()))) start = game.Grid().Tiles({*cell});
    game.sorter->ProcessNextMapGrid(start, Closing(game, 0.3f));
}

Routine EraserOn(GameManager& game, MapCells, ColorType color) {
    Log::Info("Ambo - Random color is {}", ColorName(color));
    const BoosterEffect effect{.boardDishes = game.FindListOfPotsContainingColor(color)};
    // There is no tool to wait for, so the act awaits the effect itself; the close then comes
    // after the grids have their final contents.
    co_await BoosterDishInteraction::Ins().DoAnimation(Eraser, 0, effect);
    game.ClosePopupAndSaveBoard(1);
}

template <class... Extra>
void Use(GameManager& game, BoosterUnderway use, BoosterTarget target, Routine (*act)(GameManager&, MapCells, Extra...),
         Extra... extra) {
    game.boosters->UseBooster(
        use, target, [&game, act, extra...](MapCells picked) { return act(game, std::move(picked), extra...); });
}

}  // namespace

// `useImmediately` goes into the BoosterUnderway, and UseAgain hands it back from there as
// `granted`. The methods below do the same.
void GameManager::UsePipingBagBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterPipingBag, useImmediately}, BoosterTarget::BoardDish, PipingBagOn);
}

void GameManager::UseBrushBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterBrush, useImmediately}, BoosterTarget::None, BrushOn);
}

void GameManager::UseHammerBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterHammer, useImmediately}, BoosterTarget::BoardDish, HammerOn);
}

void GameManager::UseShovelBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterShovel, useImmediately}, BoosterTarget::BoardDish, ShovelOn);
}

void GameManager::UseGoldenShovelBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterGoldenShovel, useImmediately}, BoosterTarget::BoardDish, GoldenShovelOn);
}

void GameManager::UseGloveBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterGlove, useImmediately}, BoosterTarget::TwoCells, GloveOn);
}

void GameManager::UsePinwheelBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterPinwheel, useImmediately}, BoosterTarget::None, PinwheelOn);
}

void GameManager::UseScissorsBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterScissors, useImmediately}, BoosterTarget::BoardDish, ScissorsOn);
}

// With `useCoin` set, `useImmediately` is not looked at: the use counts as granted, and a second
// callback takes the price. UseAgain passes false for `useCoin`, so a repeated oven goes the way
// without a charge.
void GameManager::UseOvenBooster(bool useImmediately, bool useCoin) {
    if (!useCoin) return Use(*this, {UserProperty::kBoosterOven, useImmediately}, BoosterTarget::BoardDish, OvenOn);
    // The revive's price goes with the board that it has made room on.
    boosters->UseBooster(
        {UserProperty::kBoosterOven, true}, BoosterTarget::BoardDish,
        [this](MapCells picked) { return OvenOn(*this, std::move(picked)); },
        [] { Coin::AddValue(-kRevivePrice, true); });
}

// The colour is passed twice: in the BoosterUnderway, so that UseAgain can repeat the use with it,
// and as the extra argument that reaches PaintOn. A value that is no slice colour ends the call
// before anything starts.
void GameManager::UsePaintBooster(ColorType color, bool useImmediately) {
    if (!IsSliceColor(color)) return;
    Use(*this, {UserProperty::kBoosterPaint, useImmediately, color}, BoosterTarget::BoardDish, PaintOn, color);
}

void GameManager::UsePaletteBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterPalette, useImmediately}, BoosterTarget::TrayPiece, PaletteOn);
}

void GameManager::UseEraserBooster(ColorType color, bool useImmediately) {
    if (!IsSliceColor(color)) return;
    Use(*this, {UserProperty::kBoosterEraser, useImmediately, color}, BoosterTarget::None, EraserOn, color);
}

void GameManager::UseSpoonBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterSpoon, useImmediately}, BoosterTarget::SeveralDishes, SpoonOn);
}

void GameManager::UseFlourBagBooster(bool useImmediately) {
    Use(*this, {UserProperty::kBoosterFlourBag, useImmediately}, BoosterTarget::TrayPiece, FlourBagOn);
}

// Repeats a use from its record. The oven, the paint and the eraser take other arguments than a
// single bool, so they are handled ahead of the table. A stat found in neither place does nothing,
// so a new booster needs an entry here to be repeatable.
void GameManager::UseAgain(const BoosterUnderway& booster) {
    using namespace UserProperty;
    const std::pair<UserStatId, void (GameManager::*)(bool)> plain[] = {
        {kBoosterPipingBag, &GameManager::UsePipingBagBooster},
        {kBoosterBrush, &GameManager::UseBrushBooster},
        {kBoosterHammer, &GameManager::UseHammerBooster},
        {kBoosterShovel, &GameManager::UseShovelBooster},
        {kBoosterGlove, &GameManager::UseGloveBooster},
        {kBoosterGoldenShovel, &GameManager::UseGoldenShovelBooster},
        {kBoosterPinwheel, &GameManager::UsePinwheelBooster},
        {kBoosterScissors, &GameManager::UseScissorsBooster},
        {kBoosterPalette, &GameManager::UsePaletteBooster},
        {kBoosterSpoon, &GameManager::UseSpoonBooster},
        {kBoosterFlourBag, &GameManager::UseFlourBagBooster}};
    const bool granted = booster.granted;
    if (booster.stat == kBoosterOven) return UseOvenBooster(granted, false);
    if (booster.stat == kBoosterPaint) return UsePaintBooster(booster.color, granted);
    if (booster.stat == kBoosterEraser) return UseEraserBooster(booster.color, granted);
    for (const auto& [stat, use] : plain) {
        if (stat == booster.stat) return (this->*use)(granted);
    }
}

void GameManager::UseShuffleBooster() {
    // Way is made before the price is looked at. A player with exactly kShufflePrice coins can
    // pay; with fewer, the store opens and nothing is spent.
    if (!boosters->MakeWayOn(Grid())) return;
    if (Coin::Value() < kShufflePrice) return BoardScreens::Ins().ShowStorePopup();
    // The coins and the new tray, which the shuffle deals before it first waits.
    const SaveTogether together;
    // The charge and the start of the shuffle both have to stay below `together` in this scope,
    // since it ends with the function.
    Coin::AddValue(-kShufflePrice, true);
    boosters->HoldBoostersFor(spawner->ShuffleCoroutine());
}

bool GameManager::CanUseX2Booster() const {
    return IsPlaying() && !IsMovingSlices() && !CheckIfGridIsEmpty(Grid());
}

// Checks the condition again, so a call at a bad moment, such as while slices move or on an empty
// grid, changes nothing.
void GameManager::UseX2Booster() {
    if (CanUseX2Booster()) UserProperty::SetX2BoosterMode(1);
}

}  // namespace pelora
