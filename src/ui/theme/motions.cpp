/*
 * Gives nodes small movements that run on unscaled time. `Bob`, `Breathe` and `Glint` hand over a
 * clip that builds its tween when the node is enabled, and that ends after a few loops. `Twinkles`
 * uses a looping particle emitter instead. The clips hold references to their nodes, so they must
 * not outlive them.
 */
#include "ui/theme/motions.h"

#include "engine/graphics/mask.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/containers.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {
namespace {

constexpr double kLivelySeconds = 5;

void PlayWhenShown(Node& node, Animator::Clip clip) {
    PlayOnEnable(node, std::move(clip)).unscaled = true;
}

Tween BackAndForth(const Tween& tween) {
    // Whole round trips bring the node back to where it began. A tween of 1.4 seconds gives 5 /
    // 2.8, rounded to 2 trips, so 4 loops in 5.6 seconds; one of 0.8 gives 3 trips in 4.8. A tween
    // longer than 5 seconds would round to none.
    const int roundTrips = RoundToInt(kLivelySeconds / (2 * tween.Duration()));
    return tween.SetEase(Ease::InOutSine).SetLoops(2 * roundTrips, Loop::Yoyo);
}

}  // namespace

void Bob(Node& node, float height) {
    // The top is worked out once, here, and not in the clip: a node that is switched off halfway
    // up would otherwise aim higher the next time.
    PlayWhenShown(node, [&node, top = node.AnchoredPosition().y + height] {
        return BackAndForth(TweenMoveY(node, top, 1.4, Space::Anchored));
    });
}

void Breathe(Node& node, float swell) {
    // The target is absolute and takes 1 as the scale at rest: a swell of 0.04 goes to 1.04.
    PlayWhenShown(node, [&node, swell] { return BackAndForth(TweenScale(node, 1 + swell, 0.8)); });
}

Placed<Node> Glint(Node& parent) {
    constexpr Vec2 kStreak{110, 520};
    constexpr int kCrossings = 2;
    const auto area = Box(parent, "Glint");
    area.Add<Mask>();
    const auto light = Picture(area, "ui/glow").Size(kStreak.x, kStreak.y).Tint(Color::Hex(0xFFFFFF, 0.7f)).Turned(-20);
    // The streak is drawn at 110 by 520, whatever the picture's own proportions.
    light->preserveAspect = false;

    Node& streak = light;
    PlayWhenShown(streak, [&streak] {
        // Measured each time the clip starts, so it follows the area's present size. An area 600
        // wide gives 300 + 260 = 560, which leaves the tilted streak out of sight at both ends.
        const float reach = streak.Parent()->Size().x / 2 + kStreak.y / 2;
        streak.SetLocalPosition({-reach, 0});
        // Each crossing is a wait of 2.2 seconds and a move of 0.9, so two take 6.2 seconds.
        return Sequence(streak)
            .AppendInterval(2.2)
            .Append(TweenMoveX(streak, reach, 0.9, Space::Local).SetEase(Ease::InOutSine))
            .SetLoops(kCrossings);
    });
    return area;
}

Placed<Node> Twinkles(Node& parent, Vec2 area) {
    // The node itself is a point; the style's area spreads the sparkles around it.
    const auto node = Box(parent, "Twinkles").Size(0);
    const ParticleStyle style{.sprites = {"fx/sparkle"},
                              .rate = 4,
                              .loop = true,
                              .area = area,
                              .lifetime = {0.7f, 1.1f},
                              .speed = {0, 20},
                              .rotation = {0},
                              .spin = {-40, 40},
                              .scale = {0.4f, 0.8f},
                              .fadeIn = 0.4f,
                              .fadeOut = 0.5f};
    node.Add<ParticleEmitter>(style).unscaledTime = true;
    return node;
}

}  // namespace pelora::theme
