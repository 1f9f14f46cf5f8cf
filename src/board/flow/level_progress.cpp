#include "board/flow/level_progress.h"

#include "board/board_screens.h"
#include "board/boosters/booster_controller.h"
#include "board/dishes/dish_spawner.h"
#include "board/dishes/placed_dish_controller.h"
#include "board/effects/object_pool.h"
#include "board/flow/dish_scorer.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/scoring.h"
#include "board/sound_manager.h"
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "cloud/remote_config.h"
#include "engine/screens/messages.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr int kDefaultMaxPie = 1600;
constexpr int kPieCoins = 5;
constexpr int kFirstPieOfferLevel = 2;
constexpr double kClearInterval = 0.1;
constexpr double kClearPause = 0.5;
constexpr double kNextMapDelay = 1;

void OnLevelChanged(BaseUserData&) {
    const LevelsData* level = MapsConfig::Ins().GetLevelData(UserProperty::Level(), UserProperty::CurrentMapIndex());
    if (level && level->isCheckPoint) UserProperty::SetLevelCheckPoint(level->Level);
}

/// The run is over, on the empty board and tray that the next start expects. What is still under way goes on with the
/// player: one from the stock goes back to it at the next start, and a granted one waits for the next board. So do the
/// gift boxes of the tray, but for those `opened`, whose popups give what they hold.
void EndRun(std::vector<BoosterUnderway> underway, int giftsOpened) {
    UserProperty::SetIsGameOver(1);
    UserBoardSaveData::Ins().KeepBoosters(std::move(underway));
    UserBoardSaveData::Ins().ClearBoard();
    UserBoardSaveData::Ins().CarryGifts(giftsOpened);
}

/// The end of the current map, as the next map's start expects it. Past the last map there is no checkpoint: that is
/// the end of the content.
void EndMap(std::vector<BoosterUnderway> underway, int giftsOpened) {
    EndRun(std::move(underway), giftsOpened);
    const int next = UserProperty::CurrentMapIndex() + 1;
    UserProperty::SetCurrentMapIndex(next);
    UserProperty::SetPersonalBestLevel(1);
    if (const LevelsData* first = MapsConfig::Ins().GetFirstCheckPoint(next)) {
        Log::Info("Ambo - map completed");
        UserProperty::SetLevelCheckPoint(first->Level);
    } else {
        Log::Info("Ambo - ALL MAPS COMPLETED!!!!!!!!!!!!");
    }
}

int GiftsOpened(const MapGrid& tray) {
    return static_cast<int>(std::ranges::count_if(tray.Tiles(), [](const MapGridObject* cell) {
        const TrayGift* gift = cell->GetLevelUpGiftbox();
        return gift && gift->Opened();
    }));
}

/// The level and the best of its map at or past the map's last: the map is completed, and its end was never stored.
/// Once it is, the best level is that of the next map.
bool CompletedButNotLeft() {
    const LevelsData* last = MapsConfig::Ins().GetLastLevelOfMap(UserProperty::CurrentMapIndex());
    return last && UserProperty::Level() >= last->Level && UserProperty::PersonalBestLevel() >= last->Level;
}

}  // namespace

LevelProgress::MapOnShow LevelProgress::OnShow() {
    const Handle<GameManager> game = GameManager::TryIns();
    if (game && game->progress && game->progress->leaving_) return *game->progress->leaving_;
    return {UserProperty::CurrentMapIndex(), UserProperty::PersonalBestLevel()};
}

bool LevelProgress::EndWhatIsOver() {
    if (CompletedButNotLeft()) {
        const SaveTogether together;
        Log::Warning("Level {} completed map {}, which is left now", UserProperty::Level(),
                     UserProperty::CurrentMapIndex());
        EndMap(UserBoardSaveData::Ins().boostersUnderway, 0);
        return true;
    }
    // Past the last map there is nothing to play: the end of the content, as after the last map.
    if (!MapsConfig::Ins().GetMapByIndex(UserProperty::CurrentMapIndex()) && !UserProperty::IsGameOver()) {
        Log::Warning("A run on map {}, past the last, is over", UserProperty::CurrentMapIndex());
        const SaveTogether together;
        EndRun(UserBoardSaveData::Ins().boostersUnderway, 0);
    }
    return false;
}

// A quit comes between frames, after the end of the frame that stored the map's end; this is for one that comes
// before, such as a level that is set from outside and then left at once.
void LevelProgress::OnApplicationQuit() {
    StoreMapEnd();
}

// Leaving the board while it is being cleared away ends that routine, but not the map's end.
void LevelProgress::OnDisable() {
    if (World::Current().Quitting()) return;
    StoreMapEnd();
    if (clearingMap_) LeaveMap();
}

void LevelProgress::BeginLevel() {
    nextMap_.Complete();
    isLevellingUp_ = false;
    const int maxPie = RemoteConfig::GetInt(RemoteDefine::kMaxPie, kDefaultMaxPie);
    UserProperty::SetMaxPie(maxPie > 0 ? maxPie : kDefaultMaxPie);
    // Both are taken, whichever way the level begins.
    const bool levelMoved = UserData::TakeCloudChange(UserProperty::kLevel);
    const bool mapMoved = UserData::TakeCloudChange(UserProperty::kCurrentMapIndex);
    // The later play of another device decides the level, whether or not a run of this device's own is underway.
    if (levelMoved || mapMoved)
        TakeUpLevelPlayedElsewhere();
    else if (UserProperty::IsGameOver())
        ReturnToCheckPoint(UserProperty::TutorialComplete() ? UserProperty::LevelCheckPoint() : 1);
}

// Another device has played on from this device's level or map, and its play is the later. Its board never reaches
// this device, so this one keeps its own board and tray (a gift box waiting there, the doubling it paid for): play
// can bring them to any level. Its score counted towards a level that the account has left, and starts again.
void LevelProgress::TakeUpLevelPlayedElsewhere() {
    const int level = UserProperty::Level();
    const int map = UserProperty::CurrentMapIndex();
    const LevelsData* record = MapsConfig::Ins().GetLevelData(level, map);
    const LevelsData* last = MapsConfig::Ins().GetLastLevelOfMap(map);
    // A level that completed its map, whose end the other device did not store, is that map completed: the run
    // begins the next map.
    if (EndWhatIsOver()) return ReturnToCheckPoint(UserProperty::LevelCheckPoint());
    // Above the best of its map lies a level of the map completed before: that ended the run, as it ends here.
    if (!record || (last && level >= last->Level) || level > UserProperty::PersonalBestLevel())
        return ReturnToCheckPoint(UserProperty::LevelCheckPoint());
    // A run that ended here, or none yet on a new device, is no run to keep: the level begins afresh, where the
    // account stands and not at its checkpoint.
    if (UserProperty::IsGameOver()) ReturnToCheckPoint(level);
    UserProperty::SetMaxScore(record->PointsRequiredToNextLevel);
    UserProperty::SetScore(0);
}

void LevelProgress::ReturnToCheckPoint(int returnToLevel) {
    UserProperty::SetScore(0);
    if (const LevelsData* checkpoint = MapsConfig::Ins().GetLevelCheckPoint(UserProperty::CurrentMapIndex())) {
        UserProperty::SetMaxScore(checkpoint->PointsRequiredToNextLevel);
    }
    UserProperty::SetIsGameOver(0);
    UserProperty::SetMatchCount(0);
    UserProperty::SetCombo(0);
    // A run lost ends the doubling with it. A map completed is no run lost: its level lies above the best of the next
    // map, and the dishes that the doubling still owes go on there.
    if (UserProperty::Level() <= UserProperty::PersonalBestLevel()) GameManager::Ins().scorer->EndDoubling();
    UserProperty::SetLevel(returnToLevel);
    UserBoardSaveData::Ins().ClearBoard();
    // The gift boxes left in the tray of a run given up go on to the next.
    UserBoardSaveData::Ins().CarryGifts(0);
    UnlockProgressText();
}

Routine LevelProgress::UnlockProgressText() {
    co_await Until([] { return BoardScreens::Ins().HasIngameView(); });
    BoardScreens::Ins().UnlockProgressText();
}

bool LevelProgress::CanLevelUp() const {
    return GameManager::Ins().IsPlaying() && !isLevellingUp_;
}

bool LevelProgress::OnLevelUp() {
    if (!CanLevelUp()) return false;
    isLevellingUp_ = true;
    const int next = UserProperty::Level() + 1;
    Log::Info("Ambo - Level Up to {}!", next);
    GameManager::Ins().IsLevelUp = true;
    BoardScreens::Ins().DoDailyTaskWinLevel();
    PlaySfx(SFXDefine::kLevelComplete);
    if (UserProperty::PersonalBestLevel() < next) UserProperty::SetPersonalBestLevel(next);

    const LevelsData* last = MapsConfig::Ins().GetLastLevelOfMap(UserProperty::CurrentMapIndex());
    const bool completesMap = last && CompletesMap(UserProperty::Level(), last->Level);
    const bool hasNewTarget = !completesMap && PrepareLevel(next);
    if (completesMap) {
        endPending_ = true;
        // Before the tray is taken away with the board.
        giftsOpened_ = GiftsOpened(GameManager::Ins().PlayerGrid());
        DestroyLevelCoroutine();
    }

    isLevellingUp_ = false;
    return hasNewTarget;
}

bool LevelProgress::PrepareLevel(int level) {
    const LevelsData* record = MapsConfig::Ins().GetLevelData(level, UserProperty::CurrentMapIndex());
    if (!record) {
        Log::Error("Ambo - cannot get next level");
        return false;
    }
    const int excess = CarriedOver(UserProperty::Score(), UserProperty::MaxScore());
    UserProperty::SetMaxScore(record->PointsRequiredToNextLevel);
    UserProperty::SetScore(excess);
    GameManager::Ins().spawner->SpawnLevelUpGift();
    BoardScreens::Ins().ActiveLevelUpIconNoti(level);
    return true;
}

Routine LevelProgress::DestroyLevelCoroutine() {
    GameManager& game = GameManager::Ins();
    game.StopPlaying();
    // Once the scoring of its frame is over, and in the frame that shows the level reached.
    co_await EndOfFrame();
    StoreMapEnd();
    for (const MapGridObject* cell : game.Grid().Tiles()) {
        PlacedDishController* dish = cell->GetPlacedDishController();
        if (!dish) continue;
        dish->ClearDish();
        dish->LeaveCell();
        co_await Seconds(kClearInterval);
    }
    co_await Seconds(kClearPause);
    LeaveMap();
    GameEvents::Send("BackToMain");
}

// From this write on, the map stays completed: nothing stores the board again, and the next start begins the next map.
void LevelProgress::StoreMapEnd() {
    if (!std::exchange(endPending_, false)) return;
    leaving_ = MapOnShow{UserProperty::CurrentMapIndex(), UserProperty::PersonalBestLevel()};
    clearingMap_ = true;
    const SaveTogether together;
    // The booster whose turn completed the map has had its effect; those that had not begun go on.
    const Handle<GameManager> game = GameManager::TryIns();
    EndMap(game ? game->boosters->Underway() : UserBoardSaveData::Ins().boostersUnderway, giftsOpened_);
    LocalData::StoreTurn();
}

void LevelProgress::LeaveMap() {
    clearingMap_ = false;
    // Leaving the board ends the level, but not this call: it belongs to the component itself.
    nextMap_ = DelayedCall(*this, kNextMapDelay, [this] { ShowNextMap(); });
}

void LevelProgress::ShowNextMap() {
    leaving_.reset();
    UserData::Ins().Notify({UserProperty::kCurrentMapIndex.ToString(), UserProperty::kPersonalBestLevel.ToString()});
}

void LevelProgress::OnPieUp() {
    if (PieOut() || PieUps(UserProperty::Pie(), UserProperty::MaxPie()) == 0) return;
    const GameManager& game = GameManager::Ins();
    pie_ = game.customObjPool->ProgressPieFX->GetObject();
    pie_->SetPosition(game.field->camera->ScreenToWorld(BoardScreens::Ins().SpawnStarPosition()));
    PlaySfx(SFXDefine::kStarAppearance);
}

bool LevelProgress::PieOut() const {
    return pie_ && pie_->ActiveSelf();
}

// A turn that has not been stored may have filled the bar: a kill would take its pie back, and leave the pay.
bool LevelProgress::TakePie() {
    if (PieUps(UserProperty::Pie(), UserProperty::MaxPie()) == 0 || LocalData::TurnHeld()) return false;
    {
        const SaveTogether together;
        UserProperty::SetPie(UserProperty::Pie() - UserProperty::MaxPie());
        Coin::AddValue(kPieCoins, true);
        if (UserProperty::Level() >= kFirstPieOfferLevel) UserBoardSaveData::Ins().OwePieOffer(true);
        UserProperty::Save();
    }
    OnPieTaken();
    return true;
}

void CheckpointHandler::OnEnable() {
    UserData::Ins().Subscribe(UserProperty::kLevel.ToString(), {WhileEnabled(), OnLevelChanged}, true);
}

}  // namespace pelora
