#include "board/game_manager.h"

#include "board/board_screens.h"
#include "board/boosters/booster_controller.h"
#include "board/boosters/booster_pinwheel.h"
#include "board/dishes/dish_spawner.h"
#include "board/dishes/player_placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/flow/afk_timer.h"
#include "board/flow/board_tutorial.h"
#include "board/flow/dish_scorer.h"
#include "board/flow/level_progress.h"
#include "board/flow/slice_sorter.h"
#include "board/grid/playing_field.h"
#include "board/input/drag_router.h"
#include "board/rules/dealing.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr double kRestoreInterval = 0.15;
constexpr double kFirstWarningDelay = 1;

struct Instance : PerWorld<Instance> {
    Handle<GameManager> manager;
};

}  // namespace

GameManager::GameManager() {
    if (!TryIns()) Instance::Ins().manager = this;
}

Handle<GameManager> GameManager::TryIns() {
    const Instance* instance = World::Current().Find<Instance>();
    return instance ? instance->manager : nullptr;
}

GameManager& GameManager::Ins() {
    return *TryIns();
}

void GameManager::OnCreate() {
    if (!IsInstance()) return GetNode().Destroy();
    customObjPool->Initialize();
}

void GameManager::OnEnable() {
    if (!IsInstance()) return;
    {
        // What the start changes is one write: the boosters given back, a new run (the board and the tray cleared, the
        // stats reset) and the tray that it deals, so that a kill keeps the run before or the new one whole.
        const SaveTogether together;
        // Before the board counts as entered, so that they are not shown as a gift arriving.
        UserBoardSaveData::Ins().GiveBackBoosters();
        IsIngame = true;
        field->FitCamera();
        progress->BeginLevel();
        // Gift boxes owed take the free slots first; as in play, a box holds back a new tray.
        UserBoardSaveData& stored = UserBoardSaveData::Ins();
        for (int slot = 0; slot < kTraySlots; ++slot) {
            if (stored.playerMap[slot].isEmpty) stored.GiveOwedGift(slot);
        }
        if (stored.IsTrayEmpty()) spawner->DealStoredTray(CustomList(1));
    }
    LoadPlayerDishOnStart();
    StoreTurnsAtRest();
    if (!UserProperty::TutorialComplete()) tutorial->Start();
    DelayedCall(WhileEnabled(), kFirstWarningDelay, [this] { InitWarning(); });
    dishPlaceCounter = 0;
    AfkTimer->ResetAFKTimer();
}

// The routines and delayed calls of the level have ended by themselves; what is left is what they had set up.
void GameManager::OnDisable() {
    if (!IsInstance() || World::Current().Quitting()) return;
    // The screens leave the board only at rest; anything else that cuts a turn short keeps what it has paid.
    if (LocalData::TurnHeld()) {
        Log::Warning("The board is left in the middle of a turn");
        LocalData::StoreTurn();
    }
    IsIngame = false;
    StopPlaying();
    boosters->Cancel();
    tutorial->Cancel();
    DestroyLevel();
    customObjPool->Reset();
}

void GameManager::StopPlaying() {
    playing_ = false;
    refilling_.Stop();
    sorter->Stop();
    DestroyPlayerDishes();
    SetBoosterBagAnimator(false);
}

void GameManager::DestroyLevel() {
    sorter->Stop();
    field->DestroyLevel();
}

// The tray is stored whole by now, a new one included, and comes in slot by slot.
Routine GameManager::LoadPlayerDishOnStart() {
    for (int slot = 0; slot < kTraySlots; ++slot) {
        spawner->LoadPlayerDishIfStored(UserBoardSaveData::Ins().playerMap[slot], slot);
        co_await Seconds(kRestoreInterval);
    }
    co_await NextFrame();

    spawner->LoadStoredGridDishes();
    UserCollectionSaveData::Ins().RefreshNotification();
    playing_ = true;
    // The game may have been left in the middle of a level-up, which the HUD takes up again when it hears the score,
    // or with no move to make.
    UserProperty::SetScore(UserProperty::Score());
    ResumeGrantedBoosters();
}

// A board with no move left is one that the out-of-space popup asked about: it asks again, as it did before, and the
// granted boosters wait behind it, but for the revive that had rescued the board, which starts first.
void GameManager::ResumeGrantedBoosters() {
    const SaveTogether together;
    const std::vector<BoosterUnderway> granted = boosters->TakeUpGranted();
    for (const BoosterUnderway& booster : granted) {
        if (booster.rescue) boosters->Rescue([&] { boosters->Resume(booster); });
    }
    if (!IsBoosterInProgress()) CheckGameOver();
    // The first that the board can take starts, and the others wait for it.
    for (const BoosterUnderway& booster : granted) {
        if (!booster.rescue) boosters->Resume(booster);
    }
}

void GameManager::OnGameOverCheck(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
    if (IsMovingSlices() || CheckGameOver()) return;
    // A tray that the turn emptied is dealt anew first, so that it is stored in the turn's own write.
    CheckSpawnNewPlayerDishes();
    // A booster that the completion has begun to close saves the board once it has closed.
    if (!boosters->Closing()) SaveBoard();
}

bool GameManager::CheckGameOver() {
    if (!playing_ || IsMovingSlices()) return false;
    if (!NoMoveLeft()) return false;
    Log::Info("Ambo - Game Over");
    // The full board is a rest: it is stored as it is, with all that its turn paid, before the popup asks, so that
    // nothing waits on the player's choice. A booster that is closing stores it once it has closed.
    if (!boosters->Closing()) SaveBoard();
    BoardScreens::Ins().ShowOutOfSpacePopup();
    return true;
}

void GameManager::CheckSpawnNewPlayerDishes() {
    if (!playing_ || refilling_.Running()) return;
    // A box owed comes ahead of a new tray, which it then holds back.
    spawner->GiveOwedGifts();
    if (IsLevelUp || !CheckIfPlayerDishesAreEmpty()) return InitWarning();
    Refill(2);
}

std::optional<int> GameManager::CustomList(int listNum) {
    return GameConfig::Ins().CustomStartPots ? std::optional(listNum) : std::nullopt;
}

void GameManager::Refill(int listNum) {
    const std::optional<int> list = CustomList(listNum);
    refilling_ = list ? spawner->SpawnCustomDishes(*list) : spawner->SpawnPlayerDishes();
}

void GameManager::SaveBoard() {
    if (!playing_ || IsMovingSlices() || boosters->IsChanging() || pinwheelBooster->IsPaying()) return;
    // After a crash the board is worth nothing without the score and the run flag that go with it, the boosters that
    // were paid for its change, and all that the turn has paid.
    const SaveTogether together;
    UserBoardSaveData::Ins().SaveBoard(field->grid, field->playerTrayGrid, boosters->Underway());
    UserProperty::Save();
    LocalData::StoreTurn();
}

// Every way through a turn ends in `SaveBoard`. Should one not, the turn is stored once nothing moves on the board,
// rather than holding every save back.
Routine GameManager::StoreTurnsAtRest() {
    while (true) {
        co_await NextFrame();
        if (!LocalData::TurnHeld() || !playing_ || IsBusy()) continue;
        Log::Warning("A turn came to rest without storing its board");
        SaveBoard();
    }
}

bool GameManager::NoMoveLeft() const {
    return CheckMapFull() || CheckVerticalGameOver() || CheckHorizontalGameOver();
}

void GameManager::InitWarning() {
    InitWarningCoroutine();
}

Routine GameManager::InitWarningCoroutine() {
    co_await Until([this] { return !IsMovingSlices(); });
    if (auto* piece = GetPlayerPlacedDishController(PlayerDishType::Horizontal))
        piece->SetWarning(!CheckHaveHorizontal());
    if (auto* piece = GetPlayerPlacedDishController(PlayerDishType::Vertical)) piece->SetWarning(!CheckHaveVertical());
}

void GameManager::Track(Routine routine) {
    std::erase_if(tracked_, [](const Routine& each) { return each.Done(); });
    tracked_.push_back(std::move(routine));
}

bool GameManager::IsBusy() const {
    if (progress->IsChangingMap()) return true;
    return ActiveAndEnabled() && (!playing_ || IsMovingSlices() || refilling_.Running() || boosters->IsAtWork() ||
                                  boosters->BeginsOne() || std::ranges::any_of(tracked_, &Routine::Running));
}

void GameManager::SetScreenArea(Rect area) {
    field->screenArea = area;
    field->FitCamera();
}

void GameManager::MoveSlices(MapGridObject& cell, std::function<void()> onComplete) {
    sorter->MoveSlices(cell, std::move(onComplete));
}

void GameManager::HandleFullOrEmptyAfterAutoComplete(MapGridObject& cell) {
    scorer->HandleFullOrEmptyAfterAutoComplete(cell);
}

// clang-format off
bool GameManager::IsMovingSlices() const { return sorter->IsMovingSlices(); }
bool GameManager::IsDraggingDish() const { return static_cast<bool>(input->draggedPiece); }
bool GameManager::IsBoosterInProgress() const { return boosters->InProgress(); }
MapGrid& GameManager::Grid() const { return field->grid; }
MapGrid& GameManager::PlayerGrid() const { return field->playerTrayGrid; }

Tween GameManager::HandleFullOrEmpty() { return scorer->HandleFullOrEmpty(); }
void GameManager::HandleFullOrEmptyPlayerTray(MapGridObject& cell) { scorer->HandleFullOrEmptyPlayerTray(cell); }
void GameManager::HandlePointsCalculation(const PlacedDishController& dish) { scorer->HandlePointsCalculation(dish); }
void GameManager::SetBoosterBagAnimator(bool active) { BoardScreens::Ins().SetBoosterBagAnimator(active); }
void GameManager::ClosePopupAndSaveBoard(float delay) { boosters->ClosePopupAndSaveBoard(delay); }
void GameManager::DestroyPlayerDishes() { field->DestroyPlayerDishes(); }
bool GameManager::CanLevelUp() const { return progress->CanLevelUp(); }
bool GameManager::OnLevelUp() { return progress->OnLevelUp(); }
void GameManager::OnPieUp() { progress->OnPieUp(); }
void GameManager::StopTutorial() { tutorial->StopTutorial(); }
// clang-format on

}  // namespace pelora
