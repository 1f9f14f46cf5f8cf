#pragma once

#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "support/world_test.h"

namespace pelora {

/// A test that plays by real input: `Tap(node)`, `Tap("playBtn")`, `Drag(from, to)`, `TurnWheel`, `Type` and the other
/// `Gestures`. A fixture with another base gets the same by deriving from `Gestures` too.
class InputTest : public WorldTest, public Gestures {
protected:
    /// A canvas to build on, made on first use.
    Node& Screen() {
        if (!screen_) screen_ = Node::Create("Screen").Add<Canvas>().GetNode();
        return *screen_;
    }

    /// A child of `parent` that takes up this rectangle of the screen.
    static Node& AddRect(Node& parent, std::string name, Rect rect) {
        Node& node = parent.AddChild(std::move(name));
        node.SetSize(rect.Size());
        node.SetPosition(rect.Center());
        return node;
    }

private:
    Handle<Node> screen_;
};

}  // namespace pelora
