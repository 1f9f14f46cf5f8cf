/*
 * Builds two particle effects as child nodes and two tweens tied to a node's activation. Both
 * effects go through one helper, which adds the emitter at the effect draw order and hands back a
 * reference for the caller to adjust or play. The tweens go through `PlayOnEnable`, so callers set
 * them up once and never start them.
 */
#include "screens/celebration.h"

#include "board/board_look.h"
#include "ui/theme/palette.h"

namespace pelora::theme {
namespace {

ParticleEmitter& Emitter(Node& parent, std::string name, ParticleStyle style) {
    return parent.AddChild(std::move(name)).Add<ParticleEmitter>(std::move(style), DrawOrder::kEffect);
}

}  // namespace

ParticleEmitter& StarBurst(Node& parent) {
    auto& stars = Emitter(parent, "StarBurst",
                          {.sprites = {"fx/star", "fx/sparkle"},
                           .colors = {kGold, kGold, kWhite},
                           .burst = 18,
                           .area = {80, 80},
                           .lifetime = {0.45f, 0.8f},
                           .speed = {450, 950},
                           .spin = {-300, 300},
                           .scale = {0.4f, 0.8f},
                           .drag = 4,
                           .endScale = 0.4f});
    // Keeps the stars from flying whenever the parent is enabled; they wait for a call to `Play`.
    stars.playOnEnable = false;
    return stars;
}

ParticleEmitter& Confetti(Node& parent, float reach) {
    // The reach scales the number of pieces and their lifetime, not their speed: 0.5 gives 45
    // pieces that live 0.8 to 1.3 seconds.
    ParticleStyle style{
        .sprites = {"fx/confetti", "fx/sprinkle"},
        .colors = {kStrawberry, kGold, kGreen, GlazeColor(ColorType::Purple), GlazeColor(ColorType::Mint)},
        .burst = RoundToInt(90 * reach),
        .area = {100, 20},
        .lifetime = {1.6f * reach, 2.6f * reach},
        .speed = {500, 1500},
        .direction = {10, 170},
        .spin = {-420, 420},
        .scale = {0.7f, 1.15f},
        .gravity = {0, -1200},
        .drag = 2.4f,
        .fadeOut = 0.3f};
    return Emitter(parent, "Confetti", std::move(style));
}

void LoopClip(Node& node, Animator::Clip clip) {
    // Yoyo runs every second pass backwards, so the loop has no jump where it starts again.
    PlayOnEnable(node, [clip] { return clip().SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo); });
}

void PopIn(Node& node) {
    PlayOnEnable(node, [&node] {
        node.SetLocalScale(0.6f);
        // OutBack overshoots full size a little before it settles at 1, which gives the spring.
        return TweenScale(node, 1, 0.25).SetEase(Ease::OutBack);
    });
}

}  // namespace pelora::theme
