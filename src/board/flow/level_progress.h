#pragma once

#include "engine/routines/task.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// The player's way through levels, checkpoints and maps, and the pie that fills beside it.
class LevelProgress : public Component {
public:
    /// Goes back to the checkpoint, unless a run is in progress.
    void BeginLevel();

    bool CanLevelUp() const;
    bool OnLevelUp();
    void OnPieUp();

    /// A completed map has been left, and the next is about to become the current one.
    bool IsChangingMap() const { return nextMap_.Active(); }

    void OnCreate() override;

private:
    void ReturnToCheckPoint(int returnToLevel);
    void TakeUpLevelPlayedElsewhere();
    Routine UnlockProgressText();
    /// False when the map has no record of that level.
    bool PrepareLevel(int level);
    Routine DestroyLevelCoroutine();
    /// Ends the run on the completed map, whose board has been cleared away, and begins the next map a moment later.
    void LeaveMap();
    void BeginNextMap();
    /// Begins the next map at once, if a completed one is being left.
    void BeginNextMapNow();

    bool isLevellingUp_ = false;
    /// The turn that completed the map is stored, and its board is being cleared away.
    bool clearingMap_ = false;
    Tween nextMap_;
};

/// Makes each checkpoint level that the player reaches the start of their next run.
class CheckpointHandler : public SingletonMono<CheckpointHandler> {
public:
    void OnEnable() override;
};

}  // namespace pelora
