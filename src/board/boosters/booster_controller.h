#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/grid/map.h"
#include "board/state/user_board_save_data.h"
#include "definitions/records/ids.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"

namespace pelora {

/// What the player picks for a booster.
enum class BoosterTarget {
    /// It acts at once.
    None,
    BoardDish,
    TrayPiece,
    /// A dish, and then any other cell.
    TwoCells,
    /// Three dishes, or all if there are fewer.
    SeveralDishes,
};

/// Sees one booster at a time through its life: paid for, armed until the player has picked its target, acting, and
/// closing. What each booster does is in booster_operations.cpp.
class BoosterController : public Component {
public:
    /// Acts on the picked cells, and ends by calling `ClosePopupAndSaveBoard`.
    using Action = std::function<Routine(MapCells picked)>;

    /// Starts a booster, unless the board refuses it or the player has none. A granted use takes nothing from the
    /// stock; one with `payOnClose` is paid in the same write as its effect. What was taken from the stock or granted
    /// is noted with the board, until the board with the effect is stored: a run that ends before that gives it back.
    /// A granted use is never refused. One that the board cannot take yet (another booster in progress, slices that
    /// move, nothing for it to act on, a popup over the board, no board at all) is noted at once and waits, through
    /// the end of a run or a map and a restart, until a board can take it.
    void UseBooster(BoosterUnderway use, BoosterTarget target, Action action, std::function<void()> payOnClose = {});
    /// Starts again a granted use that was noted before: one that waited, or one that a restart or leaving the board
    /// cut short.
    void Resume(const BoosterUnderway& use);
    /// Has `start` start the booster that rescues a run with no move left. It is the answer of the popup that covers
    /// the board, which goes with it: the booster does not wait for that popup, and goes ahead of the granted uses that
    /// wait. Says whether the board took it, at once or to wait.
    bool Rescue(const std::function<void()>& start);

    /// Hides the instructions at once. After the delay the board is saved, and the player has it back.
    void ClosePopupAndSaveBoard(float delay);

    /// Cuts a closing booster's delay short, and says whether the board is then free of boosters.
    bool MakeWay();
    /// The same, and the grid is also at rest and has something on it.
    bool MakeWayOn(const MapGrid& grid);
    /// Keeps the board from drops and other boosters for as long as this runs.
    void HoldFor(Routine effect) { effect_ = std::move(effect); }

    /// The same, but drops go on.
    void HoldBoostersFor(Routine shuffle) { shuffle_ = std::move(shuffle); }

    bool InProgress() const { return phase_ == Phase::Armed || IsAtWork(); }
    /// From the pick until the close: the board is in the middle of the booster's change, and not to be stored.
    bool IsChanging() const { return phase_ == Phase::Acting; }
    /// The boosters that a board stored now does not hold the effect of.
    std::vector<BoosterUnderway> Underway() const;
    /// In the delay after which the board is saved.
    bool Closing() const { return phase_ == Phase::Closing; }
    bool IsAtWork() const { return IsActing() || phase_ == Phase::Closing || shuffle_.Running(); }
    /// The latest booster is one for the tray.
    bool BoosterForPlayerGrid() const { return target_ == BoosterTarget::TrayPiece; }
    /// Waits for the player's pick.
    bool IsArmed() const { return phase_ == Phase::Armed; }
    /// The cells picked so far for a booster that takes more than one.
    const MapCells& Picked() const { return picked_; }
    /// From the start of a tool until the end of its booster's close delay.
    bool LockSelectingMultipleTiles() const {
        return hasTool_ && (phase_ == Phase::Acting || phase_ == Phase::Closing);
    }

    /// A piece may be lifted during the close delay, so that a quick player's next drag is not lost.
    bool AllowsPickUp() const { return phase_ != Phase::Armed && !IsActing(); }
    bool AllowsDrop() const { return AllowsPickUp() && !LockSelectingMultipleTiles(); }

    /// Shows an armed booster's instructions again, as when it started, for a player who closed them and is then
    /// refused a drag.
    void RemindTarget() const;

    /// The player's taps. Each is ignored unless the armed booster waits for that kind of target.
    void PickDish(MapGridObject& cell);
    void PickPiece(MapGridObject& cell);
    void PickCell(MapGridObject& cell);

    /// Forgets the booster in progress, when the level is torn down, and gives back what it left unused.
    void Cancel();

    /// Granted uses that wait for a board that can take them, in the order of their grant.
    std::vector<BoosterUnderway> Waiting() const;
    /// Takes out the granted uses noted with the stored run, for the board that is back to start again. Those that
    /// waited here are among them: a use granted while the board was away, or before it was back, is noted as well.
    std::vector<BoosterUnderway> TakeUpGranted();
    /// One of them starts at the next frame.
    bool BeginsOne() const;

    /// Raised as a booster starts: with true for one whose targets are cells.
    Event<bool> OnBoosterActionMultiTilesCalled;
    /// Raised as a gift, a perk or a revive grants a use, whether it starts or waits; not as one is resumed.
    Event<const BoosterUnderway&> OnGranted;
    /// Raised as a granted use acts on the board, which stores its effect once that is over.
    Event<const BoosterUnderway&> OnGrantUsed;

    void OnUpdate() override;

private:
    enum class Phase { Idle, Armed, Acting, Closing };

    bool IsActing() const { return phase_ == Phase::Acting || effect_.Running(); }
    bool Awaits(BoosterTarget target) const { return phase_ == Phase::Armed && target_ == target; }
    void Deliver(MapCells picked);
    void Act(MapCells picked);
    void Close();
    /// A use granted while the board cannot take it.
    struct Pending {
        BoosterUnderway use;
        BoosterTarget target;
        /// The player has been told what it waits for.
        bool told = false;
    };

    /// Whether the board could take the use now, without cutting anything short.
    bool CanTake(const BoosterUnderway& use, BoosterTarget target) const;
    void Await(BoosterUnderway use, BoosterTarget target);
    void BeginWaiting();
    /// Says once of each use that waits what it waits for, as soon as that is all that keeps it: a dish, a dish of
    /// its colour, or a piece in the tray.
    void TellWhatIsAwaited();

    Phase phase_ = Phase::Idle;
    BoosterTarget target_ = BoosterTarget::None;
    UserStatId stat_{};
    ColorType color_ = ColorType::None;
    bool hasTool_ = false;
    Action action_;
    std::function<void()> payOnClose_;
    /// What the player has paid or been granted for the booster in progress.
    std::optional<BoosterUnderway> owed_;
    std::vector<Pending> waiting_;
    /// Within `Resume`: the use was granted before.
    bool resuming_ = false;
    /// Within `Rescue`: the popups over the board are on their way out.
    bool rescuing_ = false;
    MapCells picked_;
    Routine effect_;
    Routine shuffle_;
    Tween closing_;
};

}  // namespace pelora
