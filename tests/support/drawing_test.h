#pragma once

#include <limits>
#include <ostream>

#include "engine/data/content.h"
#include "engine/graphics/canvas.h"
#include "support/world_test.h"

namespace pelora {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A test with a canvas, and with "red" and "blue": plain squares of 64 units.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        AddPicture("red", R"(<rect width="64" height="64" fill="#f00"/>)");
        AddPicture("blue", R"(<rect width="64" height="64" fill="#00f"/>)");
        canvas->Add<Canvas>();
    }

    static void AddPicture(const std::string& name, const std::string& shapes) {
        Content::Ins().Override("art/" + name + ".svg", R"(<svg width="64" height="64">)" + shapes + "</svg>");
    }

    /// A new child whose bottom left corner is at a world position.
    static Node& Box(Node& parent, Vec2 corner, Vec2 size) {
        Node& node = parent.AddChild("box");
        node.SetSize(size);
        node.SetPosition(corner + size / 2.f);
        return node;
    }

    /// The rectangle round all that is drawn, in whole units.
    static Rect DrawnBounds() {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const DrawList::Vertex& vertex : BuildDrawList().vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return {glm::round(bounds.min), glm::round(bounds.max)};
    }

    Handle<Node> canvas = Node::Create("canvas");
};

}  // namespace pelora
