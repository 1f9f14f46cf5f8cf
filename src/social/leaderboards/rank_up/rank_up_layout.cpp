/*
 * Builds the rank-up window: the list, a floating row hung on its lowest place, two clips, four
 * sounds and two particle emitters, all handed to one RankUpAnimController. The controller starts
 * the clips by key, and the clips call back into it to fire the emitters and report the end. The
 * sounds too are played through the controller, from its Notify methods and EndScroll.
 */
#include "definitions/game/game_sounds.h"
#include "engine/tween/node_tweens.h"
#include "social/leaderboards/lists/leaderboard_layout.h"
#include "social/leaderboards/rank_up/rank_up_anim_controller.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr float kWidth = 860;
constexpr float kRaisedScale = 1.08f;

SoundPlayer& AddSound(Node& node, std::string name) {
    return node.Add<SoundPlayer>(SoundData{"Sfx", std::move(name)});
}

ParticleEmitter& AddBurst(Node& row, ParticleStyle style) {
    auto& emitter = row.AddChild("Burst").Add<ParticleEmitter>(std::move(style));
    // Nothing bursts by itself when the row is activated; the clips trigger it through
    // NotifyOnScaleIn and NotifyOnScaleOut.
    emitter.playOnEnable = false;
    emitter.unscaledTime = true;
    return emitter;
}

/// The row lifts off the list when the climb starts, and drops into its new place at the end.
void DefineClips(RankUpAnimController& controller, Node& row) {
    auto& animator = row.Add<Animator>();
    animator.unscaled = true;
    // The callbacks hold the controller and the row by reference, so both must outlive the
    // animator. The keys are read once, here, so changing one afterwards would leave the
    // controller asking for a clip that was not defined under it.
    animator.Define(controller.animationStartKey, [&] {
        return Sequence(row)
            .AppendCallback([&] { controller.NotifyOnScaleIn(); })
            .Append(TweenScale(row, kRaisedScale, 0.3).SetEase(Ease::OutBack));
    });
    animator.Define(controller.animationEndKey, [&] {
        // The callbacks come after the scaling, so OnEnded is raised when the row is back at scale
        // 1.
        return Sequence(row).Append(TweenScale(row, 1, 0.25).SetEase(Ease::InBack)).AppendCallback([&] {
            controller.NotifyOnScaleOut();
            controller.NotifyOnEnded();
        });
    });
    controller.myScoreAnimation = animator;
}

}  // namespace

RankUpAnimController& AddRankUpWindow(Node& parent, std::string leaderboardId) {
    Node& root = Box(parent, "RankUp");
    auto& controller = root.Add<RankUpAnimController>();
    // Copied here, because the argument is moved into the list below.
    controller.leaderboardId = leaderboardId;
    // Four rows have three gaps: a row of 100 with a spacing of 10 would give 110 * 4 - 10 = 430.
    // Stage later shrinks the window when fewer rows arrive.
    const float height = (kScoreRowHeight + kScoreRowSpacing) * controller.maxVisibleRow - kScoreRowSpacing;
    Place(root).Size(kWidth, height);

    auto list = ScoreListArea<UILeaderboardRankUpList>(root, std::move(leaderboardId)).Size(kWidth, height);
    controller.list = list;

    // Hung from the list's foot, so that it follows when the list has fewer rows.
    Node& row = Box(list, "LowestRow").Size(kWidth, kScoreRowHeight).Inside(kBottom).GetNode().AddChild("FloatingRow");
    controller.myScore = row.Add<UILeaderboardRecord>();
    ScoreRowLook(*controller.myScore);
    DefineClips(controller, row);

    controller.startSfx = AddSound(root, SFXDefine::kSwish);
    controller.rankStepSfx = AddSound(root, SFXDefine::kSpinnerSingle);
    controller.scrollEndSfx = AddSound(root, SFXDefine::kStarAppearance);
    controller.endSfx = AddSound(root, SFXDefine::kRewardClaim);
    controller.scaleInVfx = AddBurst(row, {.sprites = {"fx/sparkle"},
                                           .colors = {kGold},
                                           .rate = 24,
                                           .duration = 1.6f,
                                           .area = {kWidth, kScoreRowHeight},
                                           .direction = {260, 280},
                                           .scale = {0.4f, 0.8f},
                                           .endScale = 0.3f});
    // The lift-off emitter runs at a rate for a duration, while the landing releases its 40 pieces
    // as a burst.
    controller.scaleOutVfx = AddBurst(row, {.sprites = {"fx/confetti", "fx/star"},
                                            .colors = {kGold, kStrawberry, kGreen},
                                            .burst = 40,
                                            .area = {kWidth, 0},
                                            .lifetime = {0.9f, 1.4f},
                                            .speed = {400, 900},
                                            .direction = {60, 120},
                                            .spin = {-300, 300},
                                            .scale = {0.4f, 0.8f},
                                            .gravity = {0, -1600}});
    return controller;
}

}  // namespace pelora
