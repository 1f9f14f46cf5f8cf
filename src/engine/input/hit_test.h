#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace pelora {

/// The front-most node of any canvas that catches the pointer at a point of the screen: one with a `HitArea`, or
/// with a graphic whose `raycastTarget` is on. Masks, groups that do not block and `HitFilter`s are honoured.
Node* HitTest(Vec2 screenPoint);

/// The enabled handlers of a kind on the nearest node that has any, from `start` upwards.
template <class Handler>
struct Receivers {
    explicit Receivers(Node* start = nullptr) {
        for (; start && !node; start = start->Parent()) {
            for (const auto& component : start->AllComponents()) {
                auto* handler = dynamic_cast<Handler*>(component.get());
                if (!handler || !component->ActiveAndEnabled()) continue;
                node = start;
                handlers.emplace_back(*handler, *component);
            }
        }
    }

    Handle<Node> node;
    std::vector<Handle<Handler>> handlers;
};

/// Whether the player could tap a node now, and where.
struct TapSpot {
    enum class Obstacle { None, Hidden, Disabled, Covered };

    Obstacle obstacle = Obstacle::None;
    Vec2 point{};
    /// What takes the tap instead, for a covered node.
    Handle<Node> cover;

    explicit operator bool() const { return obstacle == Obstacle::None; }

    /// "hidden", "disabled" or "covered by NAME".
    std::string Why() const;
};

/// Prefers the middle of what can be seen of the node, and tries other points when that is covered.
TapSpot FindTapSpot(Node& node);

}  // namespace pelora
