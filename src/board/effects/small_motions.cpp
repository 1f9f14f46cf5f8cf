/*
 * Holds four behaviours that don't depend on each other: a wander, a turn towards a target, a
 * circular layout and a resize to the image. The two that run each frame blend towards their goal
 * by a share of the frame time, clamped to 1 so that a slow frame doesn't carry the blend past it.
 */
#include "board/effects/small_motions.h"

#include "board/game_manager.h"
#include "board/grid/playing_field.h"
#include "engine/data/random.h"
#include "engine/graphics/image.h"

namespace pelora {
namespace {

constexpr float kStoppingDistance = 0.5f;
constexpr float kSnapDistance = 1;
/// How quickly a wanderer takes up a new heading, per second.
constexpr float kAgility = 3;

}  // namespace

void RandomMovement::OnEnable() {
    if (!centrePoint) centrePoint = GameManager::Ins().field->centerPoint;
    StopRotate = false;
    destination_.reset();
    velocity_ = {};
}

std::optional<Vec2> RandomMovement::RandomPoint(Vec2 center) const {
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
    // range, which encloses a quarter of the area.
    const float distance = range * std::sqrt(Random::Ins().Value());
    const Vec2 drawn = Rotated({distance, 0}, Random::Ins().Float(0, 360));
    const Vec2 nearest = glm::clamp(drawn, walkable.min, walkable.max);
    if (glm::distance(drawn, nearest) > kSnapDistance) return std::nullopt;
    return center + nearest;
}

void RandomMovement::OnUpdate() {
    if (StopRotate) return;
    const Vec2 position = GetNode().Position();
    if (!destination_ || glm::distance(position, *destination_) <= kStoppingDistance) {
        // A rejected draw leaves no destination, so the node stands still and draws again next
        // frame.
        destination_ = RandomPoint(centrePoint->Position());
        return;
    }
    velocity_ = Lerp(velocity_, glm::normalize(*destination_ - position) * speed, Clamp01(kAgility * Time::Delta()));
    GetNode().SetPosition(position + velocity_ * Time::Delta());
}

void RotateToTarget::OnUpdate() {
    if (!startRotate_ || !TargetTransform) return;
    Node& node = GetNode();
    const Vec2 direction = TargetTransform->Position() - node.Position();
    const float turn = DeltaAngle(node.Rotation(), Degrees(std::atan2(direction.y, direction.x)));
    node.SetRotation(node.Rotation() + turn * Clamp01(RotationSpeed * Time::Delta()));
}

void CircleGroup::Arrange(const Node& parent) const {
    const std::vector<Node*> children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Four children get 0, 90, 180 and 270 degrees. Without children the loop never runs, so
        // nothing is divided by zero.
        const float angle = 360.0f * i / children.size();
        children[i]->SetLocalPosition(Rotated({0, radius}, angle));
        if (isRotation) children[i]->SetLocalRotation(angle);
    }
}

void SetNativeSizeImage::OnEnable() {
    GetNode().Require<Image>().SetNativeSize();
}

}  // namespace pelora
