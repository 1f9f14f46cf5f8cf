/*
 * Derives a node's world pose and rectangle from its stored local values, and converts world
 * positions and rotations back. The world getters climb the parent chain on every call instead of
 * keeping a result. Changed anchors, pivot or size raise a revision on the node and its ancestors.
 */
#include <utility>

#include "engine/core/node.h"

namespace pelora {

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

float Node::Rotation() const {
    return parent_ ? parent_->Rotation() + rotation_ : rotation_;
}

void Node::SetRotation(float degrees) {
    rotation_ = parent_ ? degrees - parent_->Rotation() : degrees;
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Affine Node::WorldTransform() const {
    return Parent() ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutChanged();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) MarkLayoutChanged();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) MarkLayoutChanged();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, because the next line reads it. `Stretch(10)` with a pivot of 0.5 gives
    // a delta of -20 and a position of 10 - 20 * 0.5 = 0.
    SetSizeDelta(max - min);
    anchoredPosition_ = min + sizeDelta_ * pivot_;
}

void Node::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin, margin}, {-margin, -margin});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * pivot_;
    return {corner, corner + size};
}

void Node::MarkLayoutChanged() {
    for (Node* node = this; node; node = node->parent_) ++node->layoutRevision_;
}

Vec2 Node::AnchorSpan() const {
    if (!parent_ || anchorMin_ == anchorMax_) return {};
    return parent_->Size() * (anchorMax_ - anchorMin_);
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // With anchors 0 to 1 and pivot 0.5 the fraction is 0.5. In a parent 200 wide with pivot 0
    // that lies at 100; with pivot 0.5 it is zero, without asking for the size.
    const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return fraction == parent_->pivot_ ? Vec2{} : parent_->Size() * (fraction - parent_->pivot_);
}

}  // namespace pelora
