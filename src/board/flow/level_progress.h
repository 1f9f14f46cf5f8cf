#pragma once

#include <optional>

#include "engine/routines/task.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// The player's way through levels, checkpoints and maps, and the pie that fills beside it.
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
    void OnPieUp();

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
