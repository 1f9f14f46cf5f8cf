/*
 * Stages the gift of a booster in two halves that the animator joins.
 * HandleAnimationMoveToBoosterButton darkens the screen, raises the icon and plays the bow; the
 * end of that clip calls OnMovingAnimDone, which flies the icon to its button and runs the
 * callback. `show_` holds the sequence of the current half, so a new show has to stop both it and
 * the animator.
 */
#include "board/effects/gift_booster_animation_controller.h"

#include "board/sound_manager.h"
#include "definitions/game/user_property_asset.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr float kMaskAlpha = 0.7f;
constexpr float kIconSize = 360;

// The anchor is a share of the stage, so the point keeps its place on a screen of another size.
Node& AddPoint(Node& stage, std::string name, Vec2 anchor, Vec2 offset) {
    Node& point = stage.AddChild(std::move(name));
    point.SetAnchor(anchor);
    point.SetAnchoredPosition(offset);
    return point;
}

}  // namespace

GiftBoosterAnimationController& GiftBoosterAnimationController::AddTo(Node& node) {
    Node& mask = node.AddChild("imgMask");
    mask.Stretch();
    Node& icon = node.AddChild("imgIcon");
    icon.SetSize({kIconSize, kIconSize});

    // The hooks must not run before the fields are wired.
    Node& host = node.AddChild("GiftBoosterAnimation");
    host.SetActive(false);
    auto& show = host.Add<GiftBoosterAnimationController>();
    show.imgMask = mask.Add<Image>(Color::Hex(0x2B1608, 0));
    show.imgIcon = icon.Add<Image>();
    show.imgIcon->raycastTarget = false;
    // 540 units below the bottom edge, more than the icon's height of 360, so that it waits out of
    // sight.
    show.bottomPoint = AddPoint(node, "bottomPoint", {0.5f, 0}, {0, -kIconSize * 1.5f});
    show.placePoint = AddPoint(node, "placePoint", {0.5f, 0.5f}, {});
    show.animator = host.Add<Animator>();
    show.animator->Define(kPlay, [&icon] {
        return Sequence(icon).Append(TweenPunchScale(icon, 0.3f, 0.5f, 4)).Join(TweenShakeRotation(icon, 0.5f, 14));
    });
    show.animator->onFinished.Add(&show, &GiftBoosterAnimationController::OnMovingAnimDone);
    host.SetActive(true);
    return show;
}

void GiftBoosterAnimationController::OnEnable() {
    ResetPosition();
    imgMask->GetNode().SetActive(false);
}

void GiftBoosterAnimationController::HandleAnimationMoveToBoosterButton(Node& lastPoint, UserStatId kBooster,
                                                                        Callback<> callback) {
    lastPoint_ = lastPoint;
    callback_ = std::move(callback);
    // The old sequence and the old bow both have to stop, or the end of that bow could start the
    // second half of the new show too early.
    show_.Kill();
    animator->Rewind();
    ResetPosition();

    const StatDefinition* stat = UserPropertyAsset::Ins().FindStat(kBooster);
    imgIcon->sprite = stat ? stat->displayIcon : Sprite();
    // Without a stat or a picture the icon is hidden, so that no blank square rises.
    imgIcon->GetNode().SetActive(static_cast<bool>(imgIcon->sprite));
    imgMask->GetNode().SetActive(true);
    // A show that was cut short may have left the mask partly dark.
    imgMask->color.a = 0;
    // With the default times the bow starts after one second: 0.5 for the fade, which covers the
    // rise of 0.4, and a pause of 0.5.
    show_ =
        Sequence(WhileEnabled())
            .Append(TweenFade(*imgMask, kMaskAlpha, animationDurationFade))
            .Join(
                TweenMove(imgIcon->GetNode(), placePoint->Position(), animationDurationMoveUp).SetEase(animationCurve))
            .AppendInterval(0.5)
            .AppendCallback([this] {
                animator->Play(kPlay);
                PlaySfx(SFXDefine::kBoosterGift);
            });
}

void GiftBoosterAnimationController::OnMovingAnimDone() {
    Node& icon = imgIcon->GetNode();
    // The button may have gone during the bow; the icon then leaves by the bottom of the screen.
    const Vec2 button = (lastPoint_ ? lastPoint_ : bottomPoint)->Position();
    // The shrinking takes 1 second and outlasts the flight of 0.75, so by default Arrive runs 1.5
    // seconds in. The mask stays active for one more second, and Showing stays true with it.
    show_ = Sequence(WhileEnabled())
                .Append(TweenFade(*imgMask, 0, animationDurationFade))
                .Append(TweenMove(icon, button, animationDurationMoveToPoint).SetEase(Ease::OutQuart))
                .Join(TweenScale(icon, 0, 1))
                .AppendCallback([this] { Arrive(); })
                .AppendInterval(1)
                .OnComplete([this] { imgMask->GetNode().SetActive(false); });
}

bool GiftBoosterAnimationController::Showing() const {
    return imgMask && imgMask->GetNode().ActiveInHierarchy();
}

void GiftBoosterAnimationController::Arrive() {
    PlaySfx(SFXDefine::kBoosterGiftArrived);
    ResetPosition();
    // `callback_` is emptied before the call, so a callback that starts another show can store a
    // new one without losing it.
    std::exchange(callback_, nullptr)();
}

void GiftBoosterAnimationController::ResetPosition() {
    Node& icon = imgIcon->GetNode();
    icon.SetPosition(bottomPoint->Position());
    icon.SetLocalScale(1);
}

}  // namespace pelora
