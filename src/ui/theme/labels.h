#pragma once

#include <string>

#include "engine/text/label.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

// No label clips. Each is as large as its text, up to the width of what it is in; beyond that, or in a size that it was
// given, it shrinks, and a `Text` wraps first. Give a `Width` to one that shares its line with a pinned neighbour.
// "<sprite name=coin>" shows any icon inline.

namespace pelora::theme {

/// White lettering with an outline and a drop, which reads on anything: art, glaze, the dimmed screen.
Placed<Label> Title(Node& parent, std::string text, float size = 64, Color edge = kCocoa);

/// One line of cocoa lettering, for a light surface.
Placed<Label> Heading(Node& parent, std::string text, float size = 52);

/// Sentences, for a light surface. On a dark one, tint it `kCream`.
Placed<Label> Text(Node& parent, std::string text, float size = 40);

/// Small print.
Placed<Label> Caption(Node& parent, std::string text, float size = 32);

/// An amount on or under a picture: a small `Title`.
Placed<Label> Number(Node& parent, std::string text = "0", float size = 44);

/// Sets the size of outlined lettering, with an outline and a drop in proportion.
void Emboss(Label& label, float size, Color edge);

}  // namespace pelora::theme
