#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/routines/task.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// The player's way through levels, checkpoints and maps, and the pie that fills beside it.
///
/// A full bar is paid for one pie at a time, when its pie is tapped: until then the bar stays full and keeps its pie,
/// through a quit, a kill, the end of a run and of a map, and its pie comes out whenever the board can take a tap. A
/// bar filled many times over brings its pies one after another.
///
/// The turn that completes a map is stored in one write with the map's end: the next map's start, with the run over
/// on an empty board and tray, and the gift boxes left unopened owed to the next map's tray. The board is then cleared
/// away and the main screen comes back, and the screens show the completed map until the next one begins a moment
/// later.
class LevelProgress : public Component {
public:
    /// Goes back to the checkpoint, unless a run is in progress.
    void BeginLevel();

    bool CanLevelUp() const;
    bool OnLevelUp();
    /// Brings out the pie of a full bar, unless it is out. For the screens, once the board can take its tap.
    void OnPieUp();
    /// The pie of a full bar is out over the board.
    bool PieOut() const;
    /// Pays for the pie that was tapped, in one write: one pie's worth off the bar, its coins, and from level 2 on the
    /// offer that it holds, owed until the player claims it or turns it down. False, paying nothing, while the bar is
    /// not full or the board's turn is not yet stored.
    bool TakePie();

    /// Raised by each pie paid for.
    Event<> OnPieTaken;

    /// A completed map is being left, and the next is about to be shown.
    bool IsChangingMap() const { return endPending_ || nextMap_.Active(); }

    /// What the screens show of the player's map: its index and the best level reached on it.
    struct MapOnShow {
        int index;
        int bestLevel;
    };
    /// While a completed map is left, that map as it was completed, though the next one is stored already.
    static MapOnShow OnShow();

    /// Ends what a save or the cloud brings over that play has ended: a map completed but not yet left, as a
    /// cut between the steps of older versions left it, here or on another device, and a run on a map past the last.
    /// True when it ended a map.
    static bool EndWhatIsOver();

    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void ReturnToCheckPoint(int returnToLevel);
    void TakeUpLevelPlayedElsewhere();
    Routine UnlockProgressText();
    /// False when the map has no record of that level.
    bool PrepareLevel(int level);
    Routine DestroyLevelCoroutine();
    /// Stores the turn that completed the map together with the map's end, unless that is done.
    void StoreMapEnd();
    /// The board of the completed map has been cleared away: the next map is shown a moment later.
    void LeaveMap();
    void ShowNextMap();

    Handle<Node> pie_;
    bool isLevellingUp_ = false;
    /// A map has been completed, and its end is still to be stored.
    bool endPending_ = false;
    /// The map's end is stored, and its board is being cleared away.
    bool clearingMap_ = false;
    /// The gift boxes that were open as the map was completed, which their popups give.
    int giftsOpened_ = 0;
    /// The completed map, as the screens show it until the next one begins.
    std::optional<MapOnShow> leaving_;
    Tween nextMap_;
};

/// Makes each checkpoint level that the player reaches the start of their next run.
class CheckpointHandler : public SingletonMono<CheckpointHandler> {
public:
    void OnEnable() override;
};

}  // namespace pelora
