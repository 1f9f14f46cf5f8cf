/*
 * Plays gestures by pushing one input event at a time and running a frame after it, so that the
 * game has a frame to react before the next step. A tap on a node asks `FindTapSpot` for a point
 * first and throws if there is none. Drags and flicks share one press and glide, and differ in the
 * idle frames before the release.
 */
#include "engine/input/gestures.h"

#include <stdexcept>

#include "engine/input/input.h"

namespace pelora {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kGlideFrames = 10;
constexpr int kRestFrames = 8;

/// Long enough to start a drag, and short enough to start it on what was pressed.
constexpr float kFirstStep = 21;

}  // namespace

Gestures::Gestures() : Gestures([] { World::Current().Step(kFrameSeconds); }) {}

void Gestures::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

void Gestures::Tap(Node& node) {
    const TapSpot spot = FindTapSpot(node);
    if (!spot) throw std::runtime_error(fmt::format("{} is {}", node.Name(), spot.Why()));
    Tap(spot.point);
}

void Gestures::Tap(std::string_view name) {
    Tap(FindTapTarget(name));
}

void Gestures::Drag(Vec2 from, Vec2 to) {
    PressAndGlide(from, to);
    for (int frame = 0; frame < kRestFrames; ++frame) runFrame_();
    PointerUp(to);
}

void Gestures::Flick(Vec2 from, Vec2 to) {
    PressAndGlide(from, to);
    PointerUp(to);
}

void Gestures::PressKey(KeyboardKey key) {
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Gestures::Send(InputEvent event) {
    Input::Ins().Push(std::move(event));
    runFrame_();
}

void Gestures::PressAndGlide(Vec2 from, Vec2 to) {
    PointerDown(from);
    // For a drag from x = 0 to x = 100, the eleven moves go to 21, 28.9, 36.8 and so on up to 100.
    // The first already passes the default `DragThreshold` of 20.
    const Vec2 start = MoveTowards(from, to, kFirstStep);
    for (int frame = 0; frame <= kGlideFrames; ++frame) {
        PointerMove(Lerp(start, to, static_cast<float>(frame) / kGlideFrames));
    }
}

Node& FindTapTarget(std::string_view name) {
    Node* closest = nullptr;
    Node* tappable = SceneRoot().Walk(Search::All, [&](Node& node) {
        if (node.Name() != name) return false;
        // An active match replaces whatever was kept, an inactive one only fills the gap. If no
        // match can be tapped, `Tap` throws with the obstacle of the one kept.
        if (!closest || node.ActiveInHierarchy()) closest = &node;
        return static_cast<bool>(FindTapSpot(node));
    });
    if (!closest) throw std::runtime_error(fmt::format("there is no {}", name));
    return tappable ? *tappable : *closest;
}

}  // namespace pelora
