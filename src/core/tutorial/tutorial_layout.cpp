/*
 * Builds the tutorial's screen parts as node trees in code. `BuildTutorialManager` makes the
 * lasting part: a canvas with the focus, the hand, the skip button and a touch lock, each handed
 * to the `TutorialManager` that drives them. The dialog and the instruction are registered as
 * templates instead, under names by which they can be built later. The builders also define the
 * animation clips, under the keys that the components hold, so clip and component must keep using
 * the same key.
 */
#include "core/tutorial/tutorial_layout.h"

#include "core/tutorial/tutorial_manager.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/input/handlers.h"
#include "engine/screens/popups.h"
#include "engine/tween/node_tweens.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

// This lies above the popups, so a tutorial can cover and point at what is inside one.
constexpr int kCanvasOrder = Popups::kCanvasOrder + 20;
/// From any cut-out to beyond the edges of the screen.
constexpr float kFar = 4000;
// The position of the tip as a fraction of the hand's picture, from its lower left corner.
constexpr Vec2 kFingertip{0.27f, 0.94f};
constexpr float kPressedScale = 0.82f;
// Fully transparent, yet an image with this colour still catches touches.
constexpr Color kInvisible = Color::Hex(0, 0);

// The anchors are corners of the cut-out, and the offsets reach outwards from them, so the shade
// follows when the cut-out moves or changes size.
void AddShade(Node& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node& shade = parent.AddChild("TutorialMask");
    shade.Add<Image>(kDim);
    shade.SetAnchors(anchorMin, anchorMax);
    shade.SetOffsets(offsetMin, offsetMax);
}

UITutorialFocus& AddFocus(Node& parent) {
    Node& cutOut = parent.AddChild("UITutorialFocus");
    auto& focus = cutOut.Add<UITutorialFocus>();
    focus.padding = {48, 48};

    const auto darkness = Box(cutOut, "Unmasked");
    focus.unmaskedNode = darkness.Add<CanvasGroup>();
    // The upper and lower shades take the full width, and the side ones only the height of the
    // cut-out, so none overlap and darken a corner twice. Round a cut-out of 200 by 100, the upper
    // shade is 8200 by 4000 and the left one 4000 by 100.
    AddShade(darkness, kTopLeft, kTopRight, {-kFar, 0}, {kFar, kFar});
    AddShade(darkness, kBottomLeft, kBottomRight, {-kFar, -kFar}, {kFar, 0});
    AddShade(darkness, kBottomLeft, kTopLeft, {-kFar, 0}, {0, 0});
    AddShade(darkness, kBottomRight, kTopRight, {0, 0}, {kFar, 0});
    // The decoration lies over the cut-out, so it must let touches through or the target could not
    // be tapped.
    Surface(darkness, "ui/cutout_corners").Tint(kDim)->raycastTarget = false;
    Surface(darkness, "ui/cutout_ring").Fill(-8)->raycastTarget = false;

    // The shades leave the cut-out open to touches. This image closes that gap for as long as it
    // is active.
    focus.lockTouchMask = Box(cutOut, "ZoomLock").Add<Image>(kInvisible);
    return focus;
}

UITutorialHand& AddHand(Node& parent) {
    Node& root = parent.AddChild("UITutorialHand");
    auto& hand = root.Add<UITutorialHand>();
    // The finger keeps clear of a button's lettering.
    hand.positionOffset = {36, -24};

    Node& picture = Picture(root, "board/hand");
    // With the pivot on the fingertip and no offset, the tip sits exactly on the root's position
    // and stays there while the picture shrinks.
    picture.SetPivot(kFingertip);
    picture.SetAnchoredPosition({});

    auto& animator = picture.Add<Animator>();
    hand.animator = animator;
    animator.Define(hand.touchBoolKey, [&picture] {
        // Another clip may have stopped with the hand pressed, so each one starts again from full
        // size.
        picture.SetLocalScale(1);
        return TweenScale(picture, kPressedScale, 0.4).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    });
    // The finger waits 0.2 seconds, presses for 0.25, and only then reports the start of the drag,
    // 0.45 seconds in.
    const auto press = [&picture, &hand] {
        picture.SetLocalScale(1);
        return Sequence(picture)
            .AppendInterval(0.2)
            .Append(TweenScale(picture, kPressedScale, 0.25))
            .AppendCallback([&hand] { hand.OnDragStart(); });
    };
    animator.Define(hand.dragBoolKey, press);
    // The end of a drag plays the same press, so it too finishes by calling `OnDragStart`, and the
    // gesture can repeat.
    animator.Define(hand.dragEndTriggerKey, press);
    return hand;
}

void BuildDialog(Node& root) {
    root.Stretch();
    auto& dialog = root.Add<UITutorialDialog>();
    auto& group = root.Add<CanvasGroup>();
    Backdrop(root);

    const auto panel = Column(root, 28).Backed("ui/panel").Width(880).Pad({72, 124, 72, 76});
    dialog.header = Ribbon(panel, "").At(kTop, 0, -8).label;
    Picture(panel, "scenes/donut_box").Size(420, 300);
    dialog.content = Text(panel, "", 44);
    TextButton(panel, "okBtn", "Got it")->onClick.Add(&dialog, &UITutorialDialog::Hide);

    auto& animator = root.Add<Animator>();
    // Unscaled time lets the dialog open and close even while the game's time stands still.
    animator.unscaled = true;
    // This must match the name of the clip defined next.
    animator.playOnEnable = "Open";
    animator.Define("Open", [&group, &body = panel.GetNode()] {
        // The starting values are set inside the clip, so every showing begins transparent and
        // small, not just the first.
        group.alpha = 0;
        body.SetLocalScale(0.7f);
        return Sequence(body).Append(TweenScale(body, 1, 0.3).SetEase(Ease::OutBack)).Join(TweenFade(group, 1, 0.15));
    });
    animator.Define(dialog.closeTrigger, [&group] { return TweenFade(group, 0, 0.15); });
    dialog.animator = animator;
}

void BuildInstruction(Node& root) {
    root.Stretch();
    root.Add<Image>(kInvisible);
    auto& button = root.Add<Button>();
    auto& instruction = root.Add<UITutorialInstruction>();

    // Only the root takes taps, so that switching it off lets them all through.
    const auto look = Box(root, "Look");
    // The group's setting covers everything beneath it, including the backdrop, the card and its
    // texts.
    look.Add<CanvasGroup>().blocksRaycasts = false;
    instruction.overlay = Backdrop(look);

    const auto card = Card(look).Size(960, 280).At(kTop, 0, -400);
    Picture(card, "icons/app_icon", 170).Inside(kLeft, 44, 10);
    instruction.instructionText = Text(card, "", 46).Fill({246, 32, 44, 52}).Align(kLeft);

    const auto footer = Box(card, "Footer").Size(600, 70).At(kBottom, 0, -52);
    instruction.continueText = Title(footer, "Tap to continue", 46);
    // The prompt follows the button: when taps are disabled, the invitation to tap goes too.
    button.onStateChanged.Add(
        button, [&node = footer.GetNode()](ControlState state) { node.SetActive(state != ControlState::Disabled); });
}

}  // namespace

void BuildTutorialManager(Node& root) {
    root.Add<Canvas>(kCanvasOrder);
    auto& manager = root.Add<TutorialManager>();
    const auto container = Box(root, "Container");
    manager.container = container;
    manager.focus = AddFocus(container);
    manager.hand = AddHand(container);
    // The button is added after the focus, so the shades do not lie over it and it can still be
    // tapped.
    manager.skipButton =
        TextButton(container, "skipBtn", "Skip", Flavor::Cream).Size(220, 100).Inside(kTopRight, 40, 48);

    // The lock is a sibling of the container and added after it, so once shown it covers the skip
    // button too. It starts hidden.
    const auto lock = Box(root, "LockTouchMask").Hidden();
    lock.Add<HitArea>();
    manager.lockTouchMask = lock;
}

// Only the builders are stored here, and no node is made yet. The names are what a lookup has to
// use, so renaming one means changing whatever refers to it.
void RegisterTutorialWidgets() {
    Templates::Ins().Add(TemplateKind::Piece, "TutorialDialog", BuildDialog);
    Templates::Ins().Add(TemplateKind::Piece, "TutorialInstruction", BuildInstruction);
}

}  // namespace pelora
