#pragma once

#include "board/rules/color_type.h"
#include "engine/core/node.h"
#include "engine/ui/input_field.h"

namespace pelora {

/// The developer's panel over the board, and the reading of its fields. Both readers throw for a text that they do not
/// understand, so the cheat that asked does not run.
class CheatPanel : public Component {
public:
    /// Adds the panel, hidden, and the button that shows and hides it.
    static void AddTo(Node& content);

    /// An empty field repeats the last number read.
    int ReadNumber(const InputField& field);
    /// By its name, in any case. An empty field is `None`.
    static ColorType ReadColor(const InputField& field);

private:
    int cheatValue_ = 0;
};

}  // namespace pelora
