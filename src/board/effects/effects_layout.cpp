/*
 * Builds the looks of the board's effects, pickups and hand in code, and gives each a pool. The
 * effects are put together from two parts: pulses, which are single pictures that swell, turn and
 * fade, and bursts of particles. Pulses start when their node is enabled, so a copy that comes out
 * of its pool again plays from the beginning. AddObjectPool wraps the builders in templates and
 * hangs one host node for each pool under a common parent.
 */
#include "board/effects/effects_layout.h"

#include "board/board_look.h"
#include "board/boosters/booster_tool.h"
#include "board/effects/combo_text_animation.h"
#include "board/effects/small_motions.h"
#include "board/grid/map.h"
#include "engine/input/collider.h"
#include "engine/tween/animator.h"

namespace pelora {
namespace {

constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kCocoa = Color::Hex(0x5A3420);

/// How a picture swells, turns and fades away.
struct Pulse {
    // A scale, like `to`. The end may be the smaller one: the glow of a destroyed dish shrinks
    // from 1.3 to 0.5.
    float from;
    float to;
    float seconds;
    // Degrees over the whole time, at an even pace.
    float turn = 0;
    /// The share of its time in which it fades in.
    float fadeIn = 0;
};

SpriteRenderer& AddPulse(Node& parent, Sprite sprite, Pulse pulse) {
    SpriteRenderer& picture = AddSprite(parent, "Pulse", std::move(sprite), DrawOrder::kEffect);
    const auto show = [&picture, pulse](float t) {
        // Scale and opacity are eased here, each in its own way, and the turn not at all. That is
        // why the tween that drives `show` is linear.
        picture.GetNode().SetLocalScale(Lerp(pulse.from, pulse.to, Evaluate(Ease::OutCubic, t)));
        picture.GetNode().SetLocalRotation(pulse.turn * t);
        // With `fadeIn` 0.2 the opacity is 0.5 at t = 0.1 and full at 0.2. At 0.6 half of the rest
        // has passed, and 1 - 0.5 squared leaves 0.75. With `fadeIn` 0 the first branch is not
        // taken, so nothing is divided by zero.
        picture.color.a =
            t < pulse.fadeIn ? t / pulse.fadeIn : 1 - Evaluate(Ease::InQuad, InverseLerp(pulse.fadeIn, 1, t));
    };
    PlayOnEnable(picture.GetNode(), [&picture, show, pulse] {
        // Sets the first frame at once, or a reused copy could show the faded end of its last run.
        show(0);
        return TweenValue(picture, 0.0f, 1.0f, pulse.seconds, show).SetEase(Ease::Linear);
    });
    return picture;
}

// Gives back the emitter, so that a builder can still change its style, as those with gold stars
// do.
ParticleEmitter& AddBurst(Node& parent, ParticleStyle style) {
    return parent.AddChild("Burst").Add<ParticleEmitter>(std::move(style), DrawOrder::kEffect);
}

/// Bits that are thrown up and fall.
ParticleStyle Debris(Sprite sprite, int count, ParticleStyle::Range scale) {
    return {.sprites = {std::move(sprite)},
            .burst = count,
            .area = {90, 90},
            .lifetime = {0.5f, 0.9f},
            .speed = {300, 800},
            .spin = {-500, 500},
            .scale = scale,
            .gravity = {0, -1100},
            .drag = 2.2f,
            .endScale = 0.6f,
            .fadeOut = 0.3f};
}

// Unlike Debris it has no gravity and an end scale above 1, so the puffs spread and swell instead
// of falling. A count of 0 leaves out the burst for a caller that sets a rate.
ParticleStyle Puffs(int count) {
    return {.sprites = {"fx/puff"},
            .colors = {Color::Hex(0xFFFAF0, 0.9f)},
            .burst = count,
            .area = {70, 70},
            .lifetime = {0.3f, 0.5f},
            .speed = {120, 300},
            .scale = {0.5f, 0.85f},
            .drag = 3,
            .endScale = 1.4f,
            .fadeOut = 0.7f};
}

void BuildDishDestroyed(Node& node) {
    auto& effect = node.Add<PooledEffect>(1);
    // The rays, the ring and the sprinkles go into `tinted`. The glow, the crumbs and the stars
    // stay out of it.
    effect.tinted = {AddPulse(node, "fx/rays", {.from = 0.4f, .to = 1, .seconds = 0.5f, .turn = 40}),
                     AddPulse(node, "fx/ring", {.from = 0.6f, .to = 1.7f, .seconds = 0.4f})};
    AddPulse(node, "fx/glow", {.from = 1.3f, .to = 0.5f, .seconds = 0.25f});
    effect.tinted.emplace_back(AddBurst(node, Debris("fx/sprinkle", 22, {0.9f, 1.3f})));
    AddBurst(node, Debris("fx/crumb", 8, {0.6f, 1}));
    AddBurst(node, Debris("fx/star", 8, {0.4f, 0.7f})).style.colors = {kGold, kWhite};
}

void BuildCrumbs(Node& node) {
    node.Add<PooledEffect>(1);
    AddBurst(node, Puffs(6));
    AddBurst(node, Debris("fx/crumb", 10, {0.6f, 1.1f}));
}

void BuildHammerSlam(Node& node) {
    node.Add<PooledEffect>(1);
    AddPulse(node, "fx/ring", {.from = 0.5f, .to = 3.2f, .seconds = 0.45f});
    AddPulse(node, "fx/impact", {.from = 0.8f, .to = 1.9f, .seconds = 0.35f, .turn = 15});
    AddBurst(node, Debris("fx/star", 12, {0.5f, 0.9f})).style.colors = {kGold};
}

void BuildPinwheelWhirl(Node& node) {
    node.Add<PooledEffect>(1.6f);
    // 900 degrees are two and a half turns in 1.5 seconds, and the fade-in takes the first 0.3 of
    // them. The whirl is moved out of the order that AddPulse gives to effects.
    AddPulse(node, "fx/whirl", {.from = 0.4f, .to = 2.2f, .seconds = 1.5f, .turn = 900, .fadeIn = 0.2f}).sortingOrder =
        DrawOrder::kScoop;
}

void BuildFlourDrip(Node& node) {
    node.Add<PooledEffect>(1.2f);
    SpriteRenderer& stream = AddPulse(node, "fx/flour_drip", {.from = 0.3f, .to = 1, .seconds = 1, .fadeIn = 0.15f});
    // Hung by the middle of its top edge, so that the swelling stream grows downwards from a fixed
    // point 2.3 above the node.
    stream.pivot = {0.5f, 1};
    stream.sortingOrder = DrawOrder::kTool - 1;
    stream.GetNode().SetLocalPosition({0, 2.3f});
    // With no burst, the cloud comes from the rate alone: 22 a second for 0.6 seconds, about 13
    // puffs.
    ParticleStyle& cloud = AddBurst(node, Puffs(0)).style;
    cloud.rate = 22;
    cloud.duration = 0.6f;
}

void BuildComboText(Node& node) {
    // On two lines it is no wider than a cell, so that the texts of neighbours do not overlap.
    Node& text = node.AddChild("Text");
    text.SetSize({kCellSize, kCellSize});
    auto& label =
        text.Add<Label>("", TextStyle{.font = FontFace::Title, .size = 66, .wrap = true, .lineHeight = 0.95f});
    label.worldOrder = DrawOrder::kText;
    label.color = kGold;
    label.outline = {kCocoa, 8};
    label.shadow = {kCocoa, {0, -6}};
    // ComboTextAnimation uses `comboText` as soon as it is enabled, so the label has to be wired
    // before the node is switched on.
    node.Add<ComboTextAnimation>().comboText = label;
}

void BuildHand(Node& node) {
    // The pivot lies left of the middle and close to the top, and this point of the picture is
    // what lands on the node's position.
    node.Add<SpriteRenderer>("board/hand", DrawOrder::kHand).pivot = {0.27f, 0.94f};
}

SpriteRenderer& AddPickupLook(Node& node, Sprite sprite, int order) {
    node.SetLayer(kClickLayer);
    // The collider sits on the node and the picture on a child, so animating the picture does not
    // change the area that takes a press. That area is 1.2 cells across.
    node.Add<CircleCollider>(kCellSize * 0.6f).priority = order;
    return AddSprite(node, "Picture", std::move(sprite), order);
}

void BuildClosedGiftBox(Node& node) {
    AddGiftBoxLook(node);
    // Added here and not in AddGiftBoxLook, so the look can be had without the behaviour.
    node.Add<TrayGift>();
}

}  // namespace

SpriteRenderer& AddGiftBoxLook(Node& node) {
    return AddPickupLook(node, "board/gift_1", DrawOrder::kSlice);
}

SpriteRenderer& AddPieLook(Node& node) {
    auto& movement = node.Add<RandomMovement>();
    movement.range = 9;
    movement.walkable = Rect::FromCenter({}, {14, 16});
    movement.speed = 2.2f;

    SpriteRenderer& pie = AddPickupLook(node, "board/pie", DrawOrder::kEffect);
    Node& picture = pie.GetNode();
    // Swells to 1.1 and back, half a second each way, for as long as the pie is shown.
    PlayOnEnable(picture, [&picture] {
        return TweenScale(picture, 1.1f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    });
    return pie;
}

ObjectPool& AddObjectPool(Node& parent, GameplayPickups pickups) {
    // A pickup that the caller has not supplied gets its look from here.
    if (!pickups.giftBox) pickups.giftBox = {"LevelUpGiftbox", BuildClosedGiftBox};
    if (!pickups.pie) pickups.pie = {"ProgressPie", AddPieLook};

    Node& node = parent.AddChild("ObjectPool");
    const auto pool = [&node](Template prefab, int initialSize) -> PooledObject& {
        // The name is read before the next line moves the template away, so the two steps must
        // stay in this order.
        Node& host = node.AddChild(prefab.name + "Pool");
        return host.Add<PooledObject>(std::move(prefab), initialSize);
    };
    auto& pools = node.Add<ObjectPool>();
    pools.LevelUpGiftbox = pool(pickups.giftBox, 1);
    pools.ComboTextPool = pool({"ComboText", BuildComboText}, 2);
    pools.DishDestroyedFX = pool({"DishDestroyedFX", BuildDishDestroyed}, 2);
    pools.CrumbsFX = pool({"CrumbsFX", BuildCrumbs}, 0);
    pools.HammerSlamFX = pool({"HammerSlamFX", BuildHammerSlam}, 1);
    pools.PinwheelWhirlFX = pool({"PinwheelWhirlFX", BuildPinwheelWhirl}, 0);
    pools.ProgressPieFX = pool(pickups.pie, 0);
    pools.FlourDripFX = pool({"FlourDripFX", BuildFlourDrip}, 0);
    pools.HandTutorial = pool({"HandTutorial", BuildHand}, 0);
    // The tools are not fixed fields: each gets a pool that is stored with its stat, by which it
    // can be found.
    for (const ToolTemplate& tool : ToolTemplates()) pools.BoosterPools.push_back({tool.stat, pool(tool.recipe, 1)});
    return pools;
}

}  // namespace pelora
