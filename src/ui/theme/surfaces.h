#pragma once

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "ui/theme/palette.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

// Pictures let touches through.

/// At its natural size; in any other it keeps its shape. The sprite may be left for code to set.
Placed<Image> Picture(Node& parent, Sprite sprite);
Placed<Image> Picture(Node& parent, Sprite sprite, float size);

/// A picture of `content/art/icons/`: "coin", "lock".
Placed<Image> Icon(Node& parent, std::string_view name, float size = 96);

/// Slowly turning rays, to go behind a prize.
Placed<Image> Sunburst(Node& parent, float size = 520, Color color = kGold);

/// A turning donut, for a wait of unknown length.
Placed<Image> Spinner(Node& parent, float size = 160);

// Surfaces stop touches, and cover their parent until they are given a size. For one that takes the size of what is on
// it, write `Column(parent).Backed("ui/card").Pad(32)`.

/// Any picture, stretched: "scenes/bakery", "ui/top_bar", "ui/card_gold", "ui/row_done", "ui/tooltip".
Placed<Image> Surface(Node& parent, Sprite sprite);

/// Cream in a biscuit frame, which takes up 40 units of each side.
Placed<Image> Panel(Node& parent);
/// A hollow in a panel.
Placed<Image> Well(Node& parent);
/// A raised tile. Its lip, like a list row's, takes up the lowest 20 units.
Placed<Image> Card(Node& parent);
Placed<Image> ListRow(Node& parent);
/// A flat rounded rectangle.
Placed<Image> Slab(Node& parent, Color color, float radius = 32);
/// Darkens what is behind it.
Placed<Image> Backdrop(Node& parent);

/// The pieces of a picture with lettering on it.
struct Lettered {
    Handle<Label> label;
};

/// The title of a popup, page or section. A lower one has smaller lettering.
Placed<Image, Lettered> Ribbon(Node& parent, std::string text, Vec2 size = {720, 164},
                               Flavor flavor = Flavor::Strawberry);

/// A small golden sticker: "Best value", "x2".
Placed<Image, Lettered> Sticker(Node& parent, std::string text, float width = 200);

/// A red dot with a count, on the top right corner of its parent.
Placed<Image, Lettered> Badge(Node& parent, std::string text = "!");

}  // namespace pelora::theme
