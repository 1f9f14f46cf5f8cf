#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/graphics/canvas.h"
#include "engine/input/gestures.h"
#include "ui/widgets.h"
#include "userdata/sample_player.h"

namespace pelora {

/// A player, real input, and a canvas to lay widgets out on.
class WidgetTest : public SamplePlayerTest, public Gestures {
protected:
    /// Builds a screen as a template does, and runs its first frames.
    Node& Build(const std::function<void(Node&)>& layout) {
        Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
        Node& screen = Instantiate({"Screen", [&](Node& root) { layout(theme::Place(root).Fill()); }}, canvas);
        RunFrames(2);
        return screen;
    }

    /// The texts of the active labels at and below a node, joined by "|".
    static std::string Texts(Node& node) {
        std::string texts;
        for (const Label* label : node.FindAllInChildren<Label>()) texts += (texts.empty() ? "" : "|") + label->Text();
        return texts;
    }

    /// What has been noted since the last call.
    std::string Heard() { return std::exchange(heard, ""); }
    void Note(std::string_view what) { heard += fmt::format("{}{}", heard.empty() ? "" : " ", what); }

    std::string heard;
};

}  // namespace pelora
