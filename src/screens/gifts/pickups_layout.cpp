/*
 * Builds the gift box and the pie for the board's pools, and the bar that has a pie over its left
 * end. The box has two looks on nodes of their own, a closed one that rattles and an opening one.
 * LevelUpGiftbox activates one or the other, and the activation itself starts the motion. The
 * builders run once for a node, while a pooled node is enabled again and again, so whatever a
 * motion changes has to be reset when it starts.
 */
#include "board/board_look.h"
#include "engine/graphics/visual_tweens.h"
#include "screens/celebration.h"
#include "screens/gifts/gifts_layout.h"
#include "screens/gifts/pickups.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr float kGiftScale = 1.2f;
constexpr double kWindUpSeconds = 0.28;
constexpr double kBurstSeconds = 0.45;

void AddHalo(Node& parent, int order, float scale) {
    SpriteRenderer& rays = AddSprite(parent, "Halo", "fx/rays", order);
    rays.color = Color::Hex(0xFFE98A);
    Node& node = rays.GetNode();
    node.SetLocalScale(scale);
    // The turn is relative and a full circle, so the endless loop has no visible seam; one round
    // takes 14 seconds.
    PlayOnEnable(node, [&node] {
        return TweenRotate(node, -360, 14, Turn::By).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    });
    Twinkles(parent, {220, 220}).GetNode().Require<ParticleEmitter>().sortingOrder = DrawOrder::kEffect;
}

/// Every so often the box rattles, asking to be opened.
Tween Rattle(Node& box) {
    // The box rests for 0.6 seconds, rocks in shrinking swings until 1.2, and rests again until
    // 1.6. Both ends are at 0, so the loop does not jump.
    const Curve rock{{0, 0}, {0.6f, 0}, {0.7f, 9}, {0.82f, -9}, {0.94f, 6}, {1.06f, -3}, {1.2f, 0}, {1.6f, 0}};
    return TweenKeyframes(box, rock, [&box](float angle) { box.SetLocalRotation(angle); }).SetLoops(Tween::kForever);
}

/// The box crouches, then throws off its lid in a shower of confetti.
Animator& AddOpening(Node& root, const SpriteRenderer& closed) {
    Node& opening = root.AddChild("Opening");
    // Switched off before the animation is attached, so that building the box does not play it;
    // the tap activates the node.
    opening.SetActive(false);
    SpriteRenderer& base = AddSprite(opening, "Base", {}, DrawOrder::kTool);
    SpriteRenderer& lid = AddSprite(opening, "Lid", {}, DrawOrder::kTool + 1);
    ParticleEmitter& confetti = Confetti(opening, 0.4f);
    confetti.playOnEnable = false;
    ParticleEmitter& stars = StarBurst(opening);

    // The lambda refers to components in the tree, not to locals of this function, so it can run
    // long after the function has returned.
    return PlayOnEnable(opening, [&] {
        // The names are taken at each opening, because SetGiftboxSprite() changes the closed
        // picture with the level: "board/gift_2" opens as "board/gift_2_base" and
        // "board/gift_2_lid".
        base.sprite = closed.sprite.Name() + "_base";
        lid.sprite = closed.sprite.Name() + "_lid";
        // An earlier opening left the lid transparent, shifted and turned, and a pooled box may
        // open again.
        lid.color.a = 1;
        lid.GetNode().SetLocalPosition({});
        lid.GetNode().SetLocalRotation(0);
        opening.SetLocalScale(kGiftScale);
        // The crouch lasts 0.28 seconds and squeezes the box to 1.44 by 0.9. The lid then flies
        // for 0.45 while the base springs to 1.38 in half that time, so the animator finishes
        // after 0.73 seconds, and only then does the gift popup come up.
        return Sequence(opening)
            .Append(TweenScale(opening, Vec2{1.2f, 0.75f} * kGiftScale, kWindUpSeconds))
            .AppendCallback([&] {
                confetti.Play();
                stars.Play();
            })
            .Append(TweenScale(opening, 1.15f * kGiftScale, kBurstSeconds / 2).SetEase(Ease::OutBack))
            .Join(TweenMove(lid.GetNode(), {0.9f, 3.2f}, kBurstSeconds, Space::Local).SetEase(Ease::OutCubic))
            .Join(TweenRotate(lid.GetNode(), -35, kBurstSeconds))
            .Join(TweenFade(lid, 0, kBurstSeconds).SetEase(Ease::InCubic));
    });
}

void BuildGiftBox(Node& root) {
    auto& gift = root.Add<LevelUpGiftbox>();
    // Indexed by GiftTier() with at(), so the pictures must be in the order of the tiers, with one
    // for each.
    gift.giftboxSprites = {"board/gift_1", "board/gift_2", "board/gift_3"};
    AddHalo(root, DrawOrder::kGlow, 0.75f);
    gift.giftboxImage = AddGiftBoxLook(root);
    Node& closed = gift.giftboxImage->GetNode();
    closed.SetLocalScale(kGiftScale);
    PlayOnEnable(closed, [&closed] { return Rattle(closed); });
    gift.giftboxAnimator = AddOpening(root, *gift.giftboxImage);
}

void BuildPie(Node& root) {
    AddHalo(root, DrawOrder::kEffect - 1, 0.65f);
    AddPieLook(root);
    PopIn(root);
    // Plays whenever the pie is enabled, unlike the burst of the box, which waits for its
    // callback.
    StarBurst(root).playOnEnable = true;
    root.Add<UIProgressPieAnim>().randomMovement = root.Require<RandomMovement>();
}

}  // namespace

GameplayPickups Pickups() {
    return {.giftBox = {"LevelUpGiftbox", BuildGiftBox}, .pie = {"ProgressPie", BuildPie}};
}

Placed<UICustomPieFillbar> theme::PieBar(Node& parent) {
    // The 14 above and below leave 52 of the height of 80, which is the height of the bar.
    constexpr Padding kTrack{40, 14, 0, 14};
    auto box = Box(parent, "PieBar").Size(300, 80);
    auto& pie = box.Add<UICustomPieFillbar>();

    auto unlocked = Box(box, "unlockedGroup");
    const auto bar = Bar(unlocked, {0, 52}, Flavor::Gold).Fill(kTrack);
    pie.unlockedGroup = unlocked;
    pie.mask = bar.fill;
    pie.progressText = bar.label;
    Icon(unlocked, "pie", 92).At(kLeft, 36, 2);
    // The top bar is drawn over the playing field, so a pie has to start clear of it.
    pie.spawnStarPosition = Box(box, "spawnStarPosition").Size(0).At(kLeft, 36, -320);

    auto locked = Box(box, "lockedGroup");
    pie.lockedGroup = locked;
    Bar(locked, {0, 52}).Fill(kTrack).label->SetText("<sprite name=lock> Level 2");
    Icon(locked, "pie", 92).At(kLeft, 36, 2)->grayscale = true;
    return Place(pie);
}

}  // namespace pelora
