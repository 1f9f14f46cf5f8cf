#include "board/boosters/booster_controller.h"

#include "board/board_screens.h"
#include "board/effects/object_pool.h"
#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "board/rules/booster_rules.h"
#include "board/sound_manager.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr float kTitleFadeSeconds = 0.25f;

void ShowInstructions(UserStatId stat, ColorType color, bool showPlayerTray) {
    const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(stat);
    if (!booster) return Log::Error("Ambo - booster data is null");
    BoardScreens::Ins().ShowUseBoosterPopup(*booster, color, showPlayerTray);
}

}  // namespace

bool BoosterController::MakeWay() {
    if (!effect_.Running()) closing_.Complete();
    return !InProgress();
}

bool BoosterController::MakeWayOn(const MapGrid& grid) {
    const GameManager& game = GameManager::Ins();
    return MakeWay() && game.IsPlaying() && !game.IsMovingSlices() && !game.CheckIfGridIsEmpty(grid);
}

bool BoosterController::CanTake(const BoosterUnderway& use, BoosterTarget target) const {
    const GameManager& game = GameManager::Ins();
    const MapGrid& grid = target == BoosterTarget::TrayPiece ? game.PlayerGrid() : game.Grid();
    if (InProgress() || !game.IsPlaying() || game.IsMovingSlices() || game.CheckIfGridIsEmpty(grid)) return false;
    // An eraser takes the dishes of its colour, which the board may have lost while it waited.
    if (use.stat == UserProperty::kBoosterEraser && game.FindListOfPotsContainingColor(use.color).empty()) return false;
    return rescuing_ || !BoardScreens::Ins().CoversBoard();
}

void BoosterController::UseBooster(BoosterUnderway use, BoosterTarget target, Action action,
                                   std::function<void()> payOnClose) {
    const UserStatId stat = use.stat;
    const bool forTray = target == BoosterTarget::TrayPiece;
    // What was given to the player is theirs until it is used: a board that cannot take it yet keeps it waiting.
    if (use.granted && !payOnClose) {
        use.rescue = use.rescue || rescuing_;
        if (!std::exchange(resuming_, false)) OnGranted(use);
        if (!MakeWay() || !CanTake(use, target)) return Await(use, target);
    }
    if (!MakeWayOn(forTray ? GameManager::Ins().PlayerGrid() : GameManager::Ins().Grid())) return;
    OnBoosterActionMultiTilesCalled(target == BoosterTarget::TwoCells || target == BoosterTarget::SeveralDishes);
    BoardScreens::Ins().InitUsingBooster();
    if (!use.granted && UserData::Stat(stat).AsInt() <= 0) return;

    // The payment and the note that the booster is under way reach the device together.
    owed_.reset();
    if (!payOnClose) {
        const SaveTogether together;
        if (!use.granted) UserData::AddStat(stat, -1);
        UserBoardSaveData::Ins().BeginBooster(use);
        owed_ = use;
    }
    phase_ = Phase::Armed;
    target_ = target;
    stat_ = stat;
    color_ = use.color;
    hasTool_ = GameManager::Ins().customObjPool->GetBoosterInPool(stat);
    action_ = std::move(action);
    payOnClose_ = std::move(payOnClose);
    ShowInstructions(stat, color_, BoosterForPlayerGrid());
    if (target == BoosterTarget::None) return Act({});
    const bool single = forTray || target == BoosterTarget::BoardDish;
    Log::Info("Ambo - using booster{}", single ? "" : target == BoosterTarget::TwoCells ? " 2 tiles" : " multi tiles");
}

void BoosterController::RemindTarget() const {
    if (phase_ == Phase::Armed) ShowInstructions(stat_, color_, BoosterForPlayerGrid());
}

void BoosterController::PickDish(MapGridObject& cell) {
    if (Awaits(BoosterTarget::BoardDish)) Deliver({&cell});
}

void BoosterController::PickPiece(MapGridObject& cell) {
    if (Awaits(BoosterTarget::TrayPiece)) Deliver({&cell});
}

void BoosterController::PickCell(MapGridObject& cell) {
    const bool twoCells = Awaits(BoosterTarget::TwoCells);
    if (!twoCells && !Awaits(BoosterTarget::SeveralDishes)) return;
    const bool mayBeEmpty = twoCells && !picked_.empty();
    if ((cell.CanPlace() && !mayBeEmpty) || std::ranges::count(picked_, &cell) > 0) return;

    picked_.push_back(&cell);
    const GridPrefabVisual& cells = *GameManager::Ins().field->gridPrefabVisual;
    cells.Flash({&cell});
    cells.Highlight(picked_);
    PlaySfx(SFXDefine::kPick);
    if (std::ssize(picked_) >= (twoCells ? 2 : SpoonPickCount(Snapshot(cell.grid)))) Deliver(picked_);
}

void BoosterController::Deliver(MapCells picked) {
    BoardScreens::Ins().HideTitleLayout(kTitleFadeSeconds);
    Act(std::move(picked));
}

void BoosterController::Act(MapCells picked) {
    // What the effect pays is stored with the board that holds it.
    LocalData::HoldTurn();
    if (owed_ && owed_->granted) OnGrantUsed(*owed_);
    phase_ = Phase::Acting;
    picked_.clear();
    GameManager::Ins().Track(std::exchange(action_, nullptr)(std::move(picked)));
}

void BoosterController::ClosePopupAndSaveBoard(float delay) {
    phase_ = Phase::Closing;
    if (target_ == BoosterTarget::None) BoardScreens::Ins().HideTitleLayout(kTitleFadeSeconds);
    BoardScreens::Ins().HideUseBoosterPopup();
    GameManager::Ins().field->gridPrefabVisual->Highlight({});
    closing_ = DelayedCall(WhileEnabled(), delay, [this] { Close(); });
}

std::vector<BoosterUnderway> BoosterController::Underway() const {
    std::vector<BoosterUnderway> underway;
    if (phase_ == Phase::Armed && owed_) underway.push_back(*owed_);
    std::ranges::copy(Waiting(), std::back_inserter(underway));
    return underway;
}

std::vector<BoosterUnderway> BoosterController::Waiting() const {
    std::vector<BoosterUnderway> waiting;
    for (const Pending& pending : waiting_) waiting.push_back(pending.use);
    return waiting;
}

std::vector<BoosterUnderway> BoosterController::TakeUpGranted() {
    waiting_.clear();
    return UserBoardSaveData::Ins().TakeGrantedBoosters();
}

void BoosterController::Await(BoosterUnderway use, BoosterTarget target) {
    // The grant is the player's beside the turn that may be under way, and is kept at once.
    const SaveAtOnce together;
    Log::Info("The {} waits for a board that can take it", UserData::GetStatName(use.stat));
    waiting_.push_back({use, target});
    UserBoardSaveData::Ins().BeginBooster(use);
}

void BoosterController::Resume(const BoosterUnderway& use) {
    resuming_ = true;
    GameManager::Ins().UseAgain(use);
    resuming_ = false;
}

bool BoosterController::Rescue(const std::function<void()>& start) {
    const std::size_t waiting = waiting_.size();
    rescuing_ = true;
    start();
    rescuing_ = false;
    return InProgress() || waiting_.size() > waiting;
}

void BoosterController::OnUpdate() {
    BeginWaiting();
    TellWhatIsAwaited();
}

void BoosterController::TellWhatIsAwaited() {
    if (InProgress() || GameManager::Ins().IsBusy() || BoardScreens::Ins().CoversBoard()) return;
    for (Pending& each : waiting_) {
        if (each.told || CanTake(each.use, each.target)) continue;
        each.told = true;
        const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(each.use.stat);
        if (booster) {
            BoardScreens::Ins().TellBoosterWaits(*booster, each.use.color, each.target == BoosterTarget::TrayPiece);
        }
    }
}

// A use that waited starts once the board can take it: as the booster before it closes, or at the first frame after
// whatever else kept the board. The first that the board can take goes first. Its note passes from the waiting use to
// the one in progress in one write, which keeps the notes in the order that a restart takes them up in: the one in
// progress first, then those that wait.
bool BoosterController::BeginsOne() const {
    return std::ranges::any_of(waiting_, [this](const Pending& each) { return CanTake(each.use, each.target); });
}

void BoosterController::BeginWaiting() {
    const auto next =
        std::ranges::find_if(waiting_, [this](const Pending& each) { return CanTake(each.use, each.target); });
    if (next == waiting_.end()) return;
    const BoosterUnderway use = next->use;
    waiting_.erase(next);
    const SaveTogether together;
    Resume(use);
    UserBoardSaveData::Ins().KeepBoosters(Underway());
}

void BoosterController::Close() {
    phase_ = Phase::Idle;
    owed_.reset();
    {
        const SaveTogether together;
        if (payOnClose_) std::exchange(payOnClose_, nullptr)();
        GameManager::Ins().SaveBoard();
    }
    BeginWaiting();
    GameManager::Ins().InitWarning();
}

void BoosterController::Cancel() {
    if (std::exchange(phase_, Phase::Idle) != Phase::Idle) BoardScreens::Ins().HideUseBoosterPopup();
    action_ = nullptr;
    payOnClose_ = nullptr;
    owed_.reset();
    waiting_.clear();
    picked_.clear();
    // The board that is left never stores what was under way.
    UserBoardSaveData::Ins().GiveBackBoosters();
}

}  // namespace pelora
