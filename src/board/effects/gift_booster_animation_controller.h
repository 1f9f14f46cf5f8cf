#pragma once

#include "definitions/records/ids.h"
#include "engine/core/event.h"
#include "engine/graphics/image.h"
#include "engine/tween/animator.h"

namespace pelora {

/// Shows a booster that the player has been given: its icon rises over a darkened screen, takes a bow, and flies to
/// its button. A second show replaces the first, whose callback then never runs.
class GiftBoosterAnimationController : public Component {
public:
    /// Makes `node`, which fills the screen under a canvas, the stage of the show.
    static GiftBoosterAnimationController& AddTo(Node& node);

    static constexpr char kPlay[] = "Play";

    Handle<Image> imgIcon;
    Handle<Image> imgMask;
    /// Its clip `kPlay` is the bow.
    Handle<Animator> animator;
    float animationDurationFade = 0.5f;
    float animationDurationMoveToPoint = 0.75f;
    float animationDurationMoveUp = 0.4f;
    Handle<Node> bottomPoint;
    Handle<Node> placePoint;
    Curve animationCurve{{0, 0}, {0.7f, 1.06f}, {1, 1}};

    void HandleAnimationMoveToBoosterButton(Node& lastPoint, UserStatId kBooster, Callback<> callback);
    /// The second half of the show, after the bow.
    void OnMovingAnimDone();
    /// Whether a show is under way, its mask over the screen.
    bool Showing() const;
    void ResetPosition();

    void OnEnable() override;

private:
    void Arrive();

    Handle<Node> lastPoint_;
    Callback<> callback_;
    Tween show_;
};

}  // namespace pelora
