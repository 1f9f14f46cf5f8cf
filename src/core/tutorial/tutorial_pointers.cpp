/*
 * Moves and sizes the focus frame and the hand. For the frame, SetStepConfig comes first, because
 * the placing methods read its offsets and padding, and Show then sets the size at once or shrinks
 * it from kScreenSize. The hand plays a tap clip in place, or a drag clip that calls OnDragStart
 * to set off the movement.
 */
#include "core/tutorial/tutorial_pointers.h"

#include "core/tutorial/tutorial_asset.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

std::optional<Vec2> ValueIf(bool used, Vec2 value) {
    return used ? std::optional(value) : std::nullopt;
}

}  // namespace

void UITutorialFocus::SetStepConfig(const TutorialStep* currentStep) {
    if (!currentStep) return;
    const TutorialStep& step = *currentStep;
    zoomIn = !step.skipZoomIn;
    // A step with the hand is darkened only if it asks for showMaskedFocus; without the hand it
    // always is, unless the tutorial is NonForce.
    ShowMaskedFocus = !NonForce && (!step.showHandFocus || step.showMaskedFocus);
    OverridedPadding = ValueIf(step.overridePadding, step.zoomPadding);
    PositionOffset = ValueIf(step.overridePosOffset, step.zoomPosOffset);
    AnchorPosOffset = ValueIf(step.overrideAnchorPosOffset, step.zoomAnchorPosOffset);
}

void UITutorialFocus::FocusToTarget(const Node& target) {
    // The padding is the same on every side only round the middle, wherever the target has its pivot.
    GetNode().SetPosition(target.WorldRect().Center() + PositionOffset.value_or(Vec2{}));
    GetNode().SetLocalScale(target.LocalScale());
    // The padding is for both sides together: a target of 100 by 40 with the default 20 gets a
    // frame of 120 by 60, 10 wider on each side.
    Show(target.Size() + OverridedPadding.value_or(padding), !NonForce);
}

void UITutorialFocus::FocusToPosition(Vec2 position, Vec2 size) {
    GetNode().SetAnchoredPosition(position + AnchorPosOffset.value_or(Vec2{}));
    GetNode().SetLocalScale(1);
    Show(size, true);
}

void UITutorialFocus::Show(Vec2 size, bool visible) {
    // With alpha 0 the darkness is unseen, but outside a NonForce tutorial it still blocks
    // touches.
    unmaskedNode->alpha = ShowMaskedFocus ? 1 : 0;
    unmaskedNode->blocksRaycasts = !NonForce;
    unmaskedNode->GetNode().SetActive(visible);
    GetNode().SetActive(visible);

    // An old zoom would go on resizing the frame, and its end would release the mask during the
    // new one.
    zoom_.Kill();
    lockTouchMask->raycastTarget = zoomIn;
    GetNode().SetSizeDelta(zoomIn ? kScreenSize : size);
    if (!zoomIn) return;
    zoom_ = TweenSizeDelta(GetNode(), size, zoomDuration).SetEase(zoomEase).OnComplete([this] {
        lockTouchMask->raycastTarget = false;
    });
}

void UITutorialFocus::Hide() {
    zoom_.Kill();
    lockTouchMask->raycastTarget = false;
    unmaskedNode->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void UITutorialHand::Show(Vec2 position) {
    GetNode().SetAnchoredPosition(position + anchorOffset);
    Play();
}

void UITutorialHand::Show(const Node& button) {
    GetNode().SetPosition(button.WorldRect().Center() + positionOffset);
    Play();
}

void UITutorialHand::Play() {
    PlayClip(touchBoolKey);
}

void UITutorialHand::PlayDrag(Vec2 from, Vec2 to, float duration) {
    dragFrom_ = from;
    dragTo_ = to;
    dragDuration_ = duration;
    GetNode().SetAnchoredPosition(from + anchorOffset);
    PlayClip(dragBoolKey);
}

void UITutorialHand::OnDragStart() {
    // A clip that raises this again mid-move must not restart the drag.
    if (doMoveTween_.Active()) return;
    doMoveTween_ = TweenMove(GetNode(), dragTo_ + anchorOffset, dragDuration_, Space::Anchored)
                       .SetEase(Ease::Linear)
                       .OnComplete([this] {
                           animator->Play(dragEndTriggerKey);
                           GetNode().SetAnchoredPosition(dragFrom_ + anchorOffset);
                       });
}

void UITutorialHand::Hide() {
    doMoveTween_.Kill();
    animator->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void UITutorialHand::PlayClip(const std::string& clip) {
    doMoveTween_.Kill();
    GetNode().SetActive(true);
    animator->GetNode().SetActive(true);
    animator->Play(clip);
}

}  // namespace pelora
