#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace pelora {

/// The position that a movement drives.
enum class Space { World, Local, Anchored };

/// `Shortest` turns the nearer way round; `Whole` goes to the very angle, however many turns away; `By` adds it.
enum class Turn { Shortest, Whole, By };

Vec2 PositionIn(const Node& node, Space space);
void SetPositionIn(Node& node, Space space, Vec2 position);

Tween TweenMove(Node& node, Vec2 to, double seconds, Space space = Space::World);
Tween TweenMoveX(Node& node, float to, double seconds, Space space = Space::World);
Tween TweenMoveY(Node& node, float to, double seconds, Space space = Space::World);

/// Like `TweenMove`, but only ever stands on whole units.
Tween TweenMoveSnapped(Node& node, Vec2 to, double seconds, Space space = Space::Local);

/// Hops to the target in `jumps` arcs of the given height. Linear unless told otherwise.
Tween TweenJump(Node& node, Vec2 to, float height, int jumps, double seconds, Space space = Space::World);

/// Follows a smooth (Catmull-Rom) path at even speed, from where the node is through the points. A closed path
/// returns to its start.
Tween TweenPath(Node& node, std::vector<Vec2> points, double seconds, bool closed = false, Space space = Space::World);

Tween TweenRotate(Node& node, float degrees, double seconds, Turn turn = Turn::Shortest, Space space = Space::World);

Tween TweenScale(Node& node, Vec2 to, double seconds);
Tween TweenScale(Node& node, float to, double seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, double seconds);

/// Swells by `punch` and springs back. `vibrato` is swings a second; `elasticity` is how far it undershoots, 0 to 1.
Tween TweenPunchScale(Node& node, float punch, double seconds, int vibrato = 10, float elasticity = 1);

/// Each trembles, fading out, and ends where it began.
Tween TweenShakeScale(Node& node, double seconds, float strength, int vibrato = 10);
Tween TweenShakeRotation(Node& node, double seconds, float degrees, int vibrato = 10);
Tween TweenShakePosition(Node& node, double seconds, Vec2 strength, int vibrato = 10);

}  // namespace pelora
