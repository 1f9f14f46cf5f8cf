#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/grid/map.h"
#include "board/rules/color_type.h"
#include "board/rules/placement.h"
#include "engine/routines/task.h"
#include "foundation/observer.h"

namespace pelora {

class AFKTimer;
class BoardTutorial;
class BoosterAnimationManager;
class BoosterController;
class BoosterDishInteraction;
class BoosterPinwheel;
struct BoosterUnderway;
class DishScorer;
class DishSpawner;
class DragRouter;
class LevelProgress;
class ObjectPool;
class PlayingField;
class SliceSorter;
class Tween;

/// Runs the puzzle. Enabling it starts a level, and disabling it tears the level down with everything under way.
///
/// It is the front door for the screens, and itself only orders a level's start, a turn's end and the tear-down. The
/// work is done by the components beside it, one for each topic, whose routines all end with the level.
class GameManager : public Component, public IObservable {
public:
    /// The first one made is the instance, even while it is inactive. Throws when there is none.
    static GameManager& Ins();
    static Handle<GameManager> TryIns();

    GameManager();

    bool IsIngame = false;
    /// Holds back the refill of the tray.
    bool IsLevelUp = false;
    /// Kept here for the perk reels, which do not spin while it is set.
    bool LockGiftScroll = false;
    /// Placements since an interstitial was last asked for.
    int dishPlaceCounter = 0;

    /// From the moment the stored board is back until the map is completed or the level is left.
    bool IsPlaying() const { return playing_; }
    /// From an accepted drop until its last sorting pass has been cleared up.
    bool IsMovingSlices() const;
    bool IsDraggingDish() const;
    /// A booster waits for its target or is at work.
    bool IsBoosterInProgress() const;
    /// Something is under way that will change the board, the tray or the score without the player's help.
    bool IsBusy() const;

    MapGrid& Grid() const;
    MapGrid& PlayerGrid() const;
    bool CheckIfGridIsEmpty(const MapGrid& grid) const;
    std::vector<ColorType> ColorsOnBoard() const;
    /// In scan order.
    Dishes FindListOfPotsContainingColor(ColorType color) const;
    PlayerPlacedDishController* GetPlayerPlacedDishController(PlayerDishType condition) const;
    /// A gift box counts as something in the tray for the first, but not for the second.
    bool CheckIfPlayerDishesAreEmpty() const;
    bool CheckIfPlayerGridIsEmpty() const;
    /// The board has room for a pair of that shape.
    bool CheckHaveHorizontal() const;
    bool CheckHaveVertical() const;

    /// How a run ends: no cell is free, or no piece in the tray fits anywhere, which the last two tell for a tray that
    /// holds a pair of their shape.
    bool CheckMapFull() const;
    bool CheckHorizontalGameOver() const;
    bool CheckVerticalGameOver() const;
    /// Any of the three.
    bool NoMoveLeft() const;

    /// Fits the board and the tray into a rectangle of the screen, now and at every level start.
    void SetScreenArea(Rect area);

    /// Sorts from the dish on a cell, clears up, and ends in `OnGameOverCheck`.
    void MoveSlices(MapGridObject& cell, std::function<void()> onComplete = {});
    /// Each is described at `DishScorer`.
    Tween HandleFullOrEmpty();
    void HandleFullOrEmptyAfterAutoComplete(MapGridObject& cell);
    void HandleFullOrEmptyPlayerTray(MapGridObject& cell);
    void HandlePointsCalculation(const PlacedDishController& dish);

    /// The end of a turn. Unless `onComplete` starts another pass: the run ends, or an empty tray is dealt anew and
    /// saved with the board. A booster whose close `onComplete` has begun is left to save the board itself.
    void OnGameOverCheck(const std::function<void()>& onComplete = {});
    /// Stores the full board and opens the out-of-space popup when no move is left, and says whether it did.
    bool CheckGameOver();
    void CheckSpawnNewPlayerDishes();
    /// Marks the tray pieces that fit nowhere, once the slices have come to rest.
    void InitWarning();
    void SetBoosterBagAnimator(bool active);
    /// Stores the board, the tray and the profile, and with them all that the turn has paid (`LocalData::HoldTurn`).
    /// Does nothing while they are in mid-turn, in the middle of a booster's change or its scoring, or not yet
    /// restored.
    void SaveBoard();

    /// False outside a level, once the map is complete, and inside `OnLevelUp`, whose writes of `Score` the HUD hears.
    bool CanLevelUp() const;
    /// Sets up the level after `Level`, or ends the map. The caller then raises `Level`. Says whether there is a new
    /// target, which the score carried over may have reached already. Does nothing unless `CanLevelUp`.
    bool OnLevelUp();
    void OnPieUp();
    void StopTutorial();

    /// With `useImmediately` the use has been paid for; otherwise it takes one from the player's stock. Each is
    /// refused, changing nothing, while slices move, while another booster is in progress, or with nothing to act on.
    void UsePipingBagBooster(bool useImmediately);
    void UseBrushBooster(bool useImmediately);
    void UseHammerBooster(bool useImmediately);
    void UseShovelBooster(bool useImmediately);
    void UseGoldenShovelBooster(bool useImmediately);
    void UseGloveBooster(bool useImmediately);
    void UsePinwheelBooster(bool useImmediately);
    void UseScissorsBooster(bool useImmediately);
    /// With `useCoin` it is the revive, whose price is taken at the very end.
    void UseOvenBooster(bool useImmediately, bool useCoin);
    /// Dips the tool's brush in the colour itself.
    void UsePaintBooster(ColorType color, bool useImmediately);
    void UsePaletteBooster(bool useImmediately);
    void UseEraserBooster(ColorType color, bool useImmediately);
    void UseSpoonBooster(bool useImmediately);
    void UseFlourBagBooster(bool useImmediately);
    void UseShuffleBooster();
    /// Starts a booster as it was used before, as a gift gives it or from the stock.
    void UseAgain(const BoosterUnderway& booster);
    /// Spends nothing: the caller does, after asking `CanUseX2Booster`.
    void UseX2Booster();
    bool CanUseX2Booster() const;

    /// The end of every booster: hides its instructions at once, and after the delay saves and frees the board.
    void ClosePopupAndSaveBoard(float delay);

    static constexpr int kShufflePrice = 100;
    static constexpr int kRevivePrice = 750;

    /// Counts the routine in `IsBusy` for as long as it runs.
    void Track(Routine routine);
    /// Ends play ahead of the tear-down, as a completed map does: the sorting stops and the tray is emptied.
    void StopPlaying();
    /// Each empties its grid at once, and leaves the saved run alone.
    void DestroyLevel();
    void DestroyPlayerDishes();

    Handle<PlayingField> field;
    Handle<DishSpawner> spawner;
    Handle<DragRouter> input;
    Handle<SliceSorter> sorter;
    Handle<DishScorer> scorer;
    Handle<LevelProgress> progress;
    Handle<BoosterController> boosters;
    Handle<BoosterAnimationManager> boosterAnimationManager;
    Handle<BoosterDishInteraction> dishInteraction;
    Handle<BoosterPinwheel> pinwheelBooster;
    Handle<BoardTutorial> tutorial;
    Handle<ObjectPool> customObjPool;
    Handle<AFKTimer> AfkTimer;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsInstance() const { return TryIns().Get() == this; }
    Routine LoadPlayerDishOnStart();
    Routine StoreTurnsAtRest();
    /// Takes up again what a gift or a revive gave, and a quit, a kill or leaving the board cut short.
    void ResumeGrantedBoosters();
    Routine InitWarningCoroutine();
    /// The authored list of that number, if the game is set up to deal from it.
    static std::optional<int> CustomList(int listNum);
    /// Deals a new tray, from `CustomList`.
    void Refill(int listNum);
    bool IsOutOfSpaceWith(PlayerDishType shape) const;

    bool playing_ = false;
    Routine refilling_;
    std::vector<Routine> tracked_;
};

}  // namespace pelora
