#pragma once

#include <optional>
#include <string>

#include "engine/graphics/particle_emitter.h"
#include "engine/tween/animator.h"
#include "foundation/audio/sound_player.h"
#include "social/leaderboards/rank_up/ui_leaderboard_rank_up_list.h"

namespace pelora {

/// Shows the player's climb after a better score: a floating copy of the player's row rises past the rows that were
/// overtaken while its rank counts down. It prepares itself each time it is shown, and hides its node when there is no
/// climb. The climb always spans the rows that were loaded, so it may start below the true old rank.
class RankUpAnimController : public Component {
public:
    /// Plays the prepared climb, once. Only for `manualPlay`.
    void PlayRankUpAnimation();

    void NotifyOnStart();
    void NotifyOnRankStep();
    void EndScroll();

    /// These three are for the floating row's clips to call.
    void NotifyOnEnded();
    void NotifyOnScaleIn();
    void NotifyOnScaleOut();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;

    Handle<UILeaderboardRankUpList> list;
    /// At (0, 0) it lies on the window's lowest row.
    Handle<UILeaderboardRecord> myScore;
    Handle<Animator> myScoreAnimation;

    bool manualPlay = false;
    float startDelay = 1;
    float moveDuration = 1;
    float scrollDuration = 2;
    int maxVisibleRow = 4;
    std::string animationStartKey = "start";
    std::string animationEndKey = "end";

    /// All optional.
    Handle<SoundPlayer> startSfx;
    Handle<SoundPlayer> rankStepSfx;
    Handle<SoundPlayer> endSfx;
    Handle<SoundPlayer> scrollEndSfx;
    Handle<ParticleEmitter> scaleInVfx;
    Handle<ParticleEmitter> scaleOutVfx;

    /// Pretends that the player has climbed `offset` ranks to `fakeRank`.
    bool testModeEnabled = false;
    int fakeRank = 1;
    int offset = 20;

    ScoreRow MyScoreData;
    bool HaveRankUp = false;

    /// Only a climb that scrolls has a start.
    Event<> OnStart;
    Event<> OnRankStep;
    Event<> OnEnded;
    /// The preparation has ended, with or without a climb.
    Event<> OnReadyDone;

private:
    struct Climb {
        ScoreRows rows;
        int rank = 0;
        int diff = 0;
        int myScoreIndex = 0;
        int myLastScoreIndex = 0;
    };

    Task<> Prepare();
    Task<int> FindLastRank();
    void Stage(ScoreRows rows, int rank);
    void GiveUp();

    void Play(const Climb& climb);
    void PlayNear(const Climb& climb);
    void OvertakeInPlace(const Climb& climb, int visibleRows);
    void PlayFar(const Climb& climb);
    bool CountDown(int rank, int diff, float progress);

    float Slot() const { return list->itemSize + list->spacing; }
    void Lift(int slots);
    void ShowRank(int rank);
    void After(float seconds, std::function<void()> step) { DelayedCall(WhileEnabled(), seconds, std::move(step)); }

    std::optional<Climb> prepared_;
};

/// Builds the window with its floating row, clips, sounds and sparkles: 860 units wide, and four rows high at most.
RankUpAnimController& AddRankUpWindow(Node& parent, std::string leaderboardId);

}  // namespace pelora
