#pragma once

#include <optional>
#include <string>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/tween/animator.h"

namespace pelora {

struct TutorialStep;

/// Darkens the screen and takes its touches, except for a cut-out: its own node's rectangle, which zooms onto a target.
class UITutorialFocus : public Component {
public:
    /// Takes over the step's wishes for the zoom, the mask, the padding and the offsets.
    void SetStepConfig(const TutorialStep* currentStep);

    /// Stays hidden in a tutorial that is `NonForce`.
    void FocusToTarget(const Node& target);
    /// An anchored position, and a size that gets no padding.
    void FocusToPosition(Vec2 position, Vec2 size);
    void Hide();

    /// Takes the touches in the cut-out too while that zooms in.
    Handle<Image> lockTouchMask;
    bool zoomIn = true;
    float zoomDuration = 0.5f;
    Ease zoomEase = Ease::InQuad;
    Vec2 padding{20, 20};
    /// The darkness round the cut-out.
    Handle<CanvasGroup> unmaskedNode;

    bool ShowMaskedFocus = true;
    bool NonForce = false;
    std::optional<Vec2> OverridedPadding;
    std::optional<Vec2> PositionOffset;
    std::optional<Vec2> AnchorPosOffset;

private:
    void Show(Vec2 size, bool visible);

    Tween zoom_;
};

/// The hand that shows the player where to tap or how to drag. Its node's origin is the fingertip.
class UITutorialHand : public Component {
public:
    /// Taps on an anchored position, or on the middle of a node.
    void Show(Vec2 position);
    void Show(const Node& button);
    void Play();
    /// Drags between two anchored positions, over and over.
    void PlayDrag(Vec2 from, Vec2 to, float duration);
    void Hide();

    /// Called by the drag clip when the finger is down.
    void OnDragStart();

    Handle<Animator> animator;
    Vec2 positionOffset{};
    Vec2 anchorOffset{};
    /// The names of the animator's clips.
    std::string touchBoolKey = "Touch";
    std::string dragBoolKey = "Drag";
    std::string dragEndTriggerKey = "DragEnd";

private:
    void PlayClip(const std::string& clip);

    Vec2 dragFrom_{};
    Vec2 dragTo_{};
    float dragDuration_ = 0;
    Tween doMoveTween_;
};

}  // namespace pelora
