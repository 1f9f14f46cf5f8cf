#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr int kPathResolution = 10;

/// A movement whose `place` gives the position for a start point and a progress.
Tween Movement(Node& node, double seconds, Space space, std::function<Vec2(Vec2 from, float t)> place) {
    return MakeTween(node, seconds, [&node, space, place]() -> TweenStep {
        return [&node, space, place, from = PositionIn(node, space)](float t) {
            SetPositionIn(node, space, place(from, t));
        };
    });
}

Tween MoveAlong(int axis, Node& node, float to, double seconds, Space space) {
    return Movement(node, seconds, space, [=, &node](Vec2 from, float t) {
        Vec2 position = PositionIn(node, space);
        position[axis] = Lerp(from[axis], to, t);
        return position;
    });
}

/// A path as short straight pieces, each corner with its distance from the start.
class Polyline {
public:
    Polyline(const std::vector<Vec2>& points, bool closed) {
        const int count = static_cast<int>(points.size());
        const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
        corners_.push_back({points.front(), 0});
        for (int i = 0; i < (closed ? count : count - 1); ++i) {
            const Vec2 leaving = (at(i + 1) - at(i - 1)) / 2.0f;
            const Vec2 arriving = (at(i + 2) - at(i)) / 2.0f;
            for (int piece = 1; piece <= kPathResolution; ++piece) {
                const float t = static_cast<float>(piece) / kPathResolution;
                const Vec2 point =
                    Lerp(at(i), at(i + 1), t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
                corners_.push_back({point, corners_.back().distance + glm::distance(corners_.back().point, point)});
            }
        }
    }

    Vec2 At(float fraction) const {
        const float distance = Clamp01(fraction) * corners_.back().distance;
        const auto next = std::ranges::upper_bound(corners_, distance, {}, &Corner::distance);
        if (next == corners_.end()) return corners_.back().point;
        const Corner& last = *std::prev(next);
        return Lerp(last.point, next->point, InverseLerp(last.distance, next->distance, distance));
    }

private:
    struct Corner {
        Vec2 point;
        float distance;
    };
    std::vector<Corner> corners_;
};

/// A fading swing between -1 and 1 that begins and ends at rest.
float Swing(float t, double seconds, int vibrato) {
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato * seconds)));
    return std::sin(t * swings * kPi) * (1 - t * t);
}

}  // namespace

Vec2 PositionIn(const Node& node, Space space) {
    if (space == Space::World) return node.Position();
    return space == Space::Local ? node.LocalPosition() : node.AnchoredPosition();
}

void SetPositionIn(Node& node, Space space, Vec2 position) {
    switch (space) {
        case Space::World: return node.SetPosition(position);
        case Space::Local: return node.SetLocalPosition(position);
        case Space::Anchored: return node.SetAnchoredPosition(position);
    }
}

Tween TweenMove(Node& node, Vec2 to, double seconds, Space space) {
    return Movement(node, seconds, space, [to](Vec2 from, float t) { return Lerp(from, to, t); });
}

Tween TweenMoveX(Node& node, float to, double seconds, Space space) {
    return MoveAlong(0, node, to, seconds, space);
}
Tween TweenMoveY(Node& node, float to, double seconds, Space space) {
    return MoveAlong(1, node, to, seconds, space);
}

Tween TweenMoveSnapped(Node& node, Vec2 to, double seconds, Space space) {
    return Movement(node, seconds, space, [to](Vec2 from, float t) { return glm::roundEven(Lerp(from, to, t)); });
}

Tween TweenJump(Node& node, Vec2 to, float height, int jumps, double seconds, Space space) {
    const auto place = [=](Vec2 from, float t) {
        const float hop = Repeat(t * std::max(jumps, 1), 1);
        return Lerp(from, to, t) + Vec2{0, height * 4 * hop * (1 - hop)};
    };
    return Movement(node, seconds, space, place).SetEase(Ease::Linear);
}

Tween TweenPath(Node& node, std::vector<Vec2> points, double seconds, bool closed, Space space) {
    return MakeTween(node, seconds, [=, &node]() mutable -> TweenStep {
        const Vec2 start = PositionIn(node, space);
        if (points.empty() || points.front() != start) points.insert(points.begin(), start);
        return [&node, space, path = Polyline(points, closed)](float t) { SetPositionIn(node, space, path.At(t)); };
    });
}

Tween TweenRotate(Node& node, float degrees, double seconds, Turn turn, Space space) {
    return MakeTween(node, seconds, [=, &node]() -> TweenStep {
        const bool world = space == Space::World;
        const float from = world ? node.Rotation() : node.LocalRotation();
        const float to =
            turn == Turn::Whole ? degrees : from + (turn == Turn::By ? degrees : DeltaAngle(from, degrees));
        return
            [=, &node](float t) { (node.*(world ? &Node::SetRotation : &Node::SetLocalRotation))(Lerp(from, to, t)); };
    });
}

Tween TweenScale(Node& node, Vec2 to, double seconds) {
    return TweenProperty(
        node, [&node] { return node.LocalScale(); }, [&node](Vec2 scale) { node.SetLocalScale(scale); }, to, seconds);
}

Tween TweenScale(Node& node, float to, double seconds) {
    return TweenScale(node, Vec2{to, to}, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, double seconds) {
    return TweenProperty(
        node, [&node] { return node.SizeDelta(); }, [&node](Vec2 size) { node.SetSizeDelta(size); }, to, seconds);
}

Tween TweenPunchScale(Node& node, float punch, double seconds, int vibrato, float elasticity) {
    const auto begin = [=, &node]() -> TweenStep {
        return [=, &node, rest = node.LocalScale()](float t) {
            const float swing = Swing(t, seconds, vibrato);
            node.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenShakeScale(Node& node, double seconds, float strength, int vibrato) {
    const auto begin = [=, &node]() -> TweenStep {
        return [=, &node, rest = node.LocalScale()](float t) {
            node.SetLocalScale(rest + Vec2{strength, -strength} * Swing(t, seconds, vibrato));
        };
    };
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenShakeRotation(Node& node, double seconds, float degrees, int vibrato) {
    const auto begin = [=, &node]() -> TweenStep {
        return [=, &node, rest = node.LocalRotation()](float t) {
            node.SetLocalRotation(rest + degrees * Swing(t, seconds, vibrato));
        };
    };
    return MakeTween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenShakePosition(Node& node, double seconds, Vec2 strength, int vibrato) {
    const auto place = [=](Vec2 rest, float t) { return rest + strength * Swing(t, seconds, vibrato); };
    return Movement(node, seconds, Space::Anchored, place).SetEase(Ease::Linear);
}

}  // namespace pelora
