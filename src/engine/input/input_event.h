#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace pelora {

enum class PointerAction { Down, Move, Up, Cancel };

/// The id of the mouse. Fingers count up from 1.
inline constexpr int kMousePointer = 0;

/// A finger or the mouse's main button, at a place on the screen in layout units.
struct PointerInput {
    PointerAction action;
    Vec2 position;
    int id = kMousePointer;
};

/// A turn of the wheel in notches: up and right are positive.
struct WheelInput {
    Vec2 position;
    Vec2 notches;
};

/// The keys that edit a text. Any other key or mouse button is some value from `FirstOther` on.
enum class KeyboardKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, FirstOther };

/// A key that is held sends `down` again and again.
struct KeyInput {
    KeyboardKey key;
    bool down = true;
};

/// Typed characters, in UTF-8.
struct TextInput {
    std::string text;
};

/// Something the player did, whether a window saw it or a script made it up.
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

}  // namespace pelora
