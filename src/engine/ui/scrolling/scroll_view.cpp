/*
 * Turns drags, wheel notches and leftover speed into the anchored position of `content`. A drag
 * moves the content at once and sums its moves, and the late update turns that sum into
 * `velocity`; with no drag going on, the same update glides or springs the content instead.
 * Dragging, wheel and glide each start from the content's present position and from Range(), so
 * nothing goes stale when other code moves or resizes it. The late update then reports a changed
 * position or range.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include <utility>

#include "engine/core/time.h"

namespace pelora {
namespace {

constexpr float kWheelStep = 140;
constexpr float kSpringSeconds = 0.1f;
/// A glide loses speed by a factor of e in this time.
constexpr float kGlideSeconds = 0.45f;
/// The speed of a drag is averaged over about this time.
constexpr float kTrackingSeconds = 0.03f;
/// A release slower than this was no flick.
constexpr float kMinFlickSpeed = 120;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

/// How far the content follows a pull past its end: half as far at first, and never beyond `limit`.
float Stretch(float pull, float limit) {
    return pull / (2 + std::abs(pull) / limit);
}

// Inverts Stretch. With a limit of 200, a pull of 100 shows as 100 / 2.5 = 40, and 40 gives 80 /
// 0.8 = 100 again. The divisor has a floor, because content placed at the limit or beyond would
// otherwise divide by zero or change sign.
float PullBehind(float stretch, float limit) {
    constexpr float kLeastGive = 0.01f;
    return 2 * stretch / std::max(kLeastGive, 1 - std::abs(stretch) / limit);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.max - content->AnchoredPosition();
    return {range.Width() > 0 ? travelled.x / range.Width() : 0, range.Height() > 0 ? travelled.y / range.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layout::Flush();
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    place[axis] = Lerp(range.max[axis], range.min[axis], position);
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    if (scrollEnabled && dragEnabled && !Dragging()) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!scrollEnabled || !dragEnabled || Dragging() || !ActiveAndEnabled()) return;
    pointer_ = event.pointerId;
    OnPlayerTookOver();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    const Vec2 step = Viewport().WorldTransform().Inverse().Vector(event.delta);
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        if (!Scrolls(axis)) continue;
        const auto inRange = [&](float value) { return std::clamp(value, range.min[axis], range.max[axis]); };
        const float limit = std::max(1.0f, Viewport().Size()[axis] / 2);
        const float held = inRange(position[axis]);
        // The stretch is undone, the step added to the raw pull and the sum stretched again. At a
        // limit of 200, content 40 past its end with a step of 50 goes to a pull of 150 and so to
        // about 54.5.
        const float pulled = held + PullBehind(position[axis] - held, limit) + step[axis];
        position[axis] = inRange(pulled) + (elastic ? Stretch(pulled - inRange(pulled), limit) : 0);
    }
    // Summed, as a frame may bring several drag events; moves made by other code stay out of the
    // speed.
    draggedThisFrame_ += position - content->AnchoredPosition();
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    pointer_.reset();
    draggedThisFrame_ = {};
    // Stopping only clears the speed; content past its end still springs back, since Glide looks
    // at the place first.
    if (event.cancelled || glm::length(velocity) < kMinFlickSpeed) StopMovement();
}

void ScrollView::OnWheel(const WheelInput& wheel) {
    if (!scrollEnabled || Dragging()) return;
    OnPlayerTookOver();
    StopMovement();

    // Most wheels only turn one way, which must serve a horizontal view too.
    const Vec2 notches = vertical ? wheel.notches : Vec2{wheel.notches.x - wheel.notches.y, 0};
    const Rect range = Range();
    const Vec2 from = content->AnchoredPosition();
    const Vec2 to = glm::clamp(from - notches * kWheelStep, range.min, range.max);
    content->SetAnchoredPosition({horizontal ? to.x : from.x, vertical ? to.y : from.y});
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    // A zero delta would divide by zero in TrackVelocity.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        Dragging() ? TrackVelocity(seconds) : Glide(seconds);
    }

    const Rect range = Range();
    if (content->AnchoredPosition() == reportedPosition_ && range == reportedRange_) return;
    // Recorded before the handlers run, so a move that they make is reported in the next frame.
    reportedPosition_ = content->AnchoredPosition();
    reportedRange_ = range;
    OnScrolled();
    onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    pointer_.reset();
    draggedThisFrame_ = {};
    StopMovement();
}

Rect ScrollView::Range() const {
    const Vec2 view = Viewport().Size();
    const Vec2 pivot = content->Pivot();
    const Vec2 excess = glm::max(content->Size() * content->LocalScale() - view, Vec2{});
    // Where the content's pivot lies on the same point of the viewport.
    const Vec2 rest = view * (pivot - glm::mix(content->AnchorMin(), content->AnchorMax(), pivot));
    // Content 300 long in a view of 100, with pivot and anchors at 1, has an excess of 200 and a
    // rest of 0, hence a range from 0 to 200. Smaller content has no excess, and both ends fall on
    // the rest point.
    return {rest + excess * (pivot - 1.0f), rest + excess * pivot};
}

void ScrollView::TrackVelocity(float seconds) {
    // At 60 frames a second about 57% of the old speed stays and 43% comes from this frame. A
    // pointer held still feeds in zeros, so a pause before the release lets the flick die away.
    velocity = Lerp(std::exchange(draggedThisFrame_, {}) / seconds, velocity, std::exp(-seconds / kTrackingSeconds));
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {kAxisX, kAxisY}) {
        float& place = position[axis];
        float& speed = velocity[axis];
        const float end = std::clamp(place, range.min[axis], range.max[axis]);
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (place != end) {
            place = SmoothDamp(place, end, speed, kSpringSeconds, seconds);
            if (elastic && std::abs(place - end) > kRestDistance) continue;
            place = end;
            speed = 0;
        } else if (speed != 0) {
            speed *= std::exp(-seconds / kGlideSeconds);
            if (std::abs(speed) < kRestSpeed) speed = 0;
            place += speed * seconds;
            // Elastic content may run past the end here; the spring takes over in the next frame.
            if (elastic || (place > range.min[axis] && place < range.max[axis])) continue;
            place = std::clamp(place, range.min[axis], range.max[axis]);
            speed = 0;
        }
    }
    content->SetAnchoredPosition(position);
}

}  // namespace pelora
