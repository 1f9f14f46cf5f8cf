#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace pelora {

class Font;

/// `Title` is Dosis ExtraBold, for titles and numbers; `Body` is Quicksand Bold.
enum class FontFace { Body, Title };

/// Reads both fonts now. Throws a `ContentError` that names the file of one that is missing or cannot be read.
void LoadFonts();

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// All that decides where the characters of a text go. Sizes are in layout units.
struct TextStyle {
    FontFace font = FontFace::Body;
    float size = 40;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines that are too long, between words where it can.
    bool wrap = false;
    /// Makes a text that is too large for its rectangle smaller, down to `minSize`. Where the rectangle is tall enough,
    /// a text that does not wrap takes more lines first, between words, if that keeps it larger.
    bool shrinkToFit = true;
    float minSize = 16;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// A text placed in a box, measured from the box's top left corner, y up. A side of the box that is 0 sets no limit.
struct TextLayout {
    /// An inline sprite's height, and the space on either side of it, in font sizes.
    static constexpr float kSpriteHeight = 1.1f;
    static constexpr float kSpriteMargin = 0.05f;

    struct Place {
        const Font* font;
        /// On the baseline.
        Vec2 pen;
        float advance;
    };

    static TextLayout Arrange(const RichText& text, const TextStyle& style, Vec2 box);

    /// The space that a place takes up in its line.
    Rect CellOf(const Place& place) const;

    /// One for each character, and one more for the end of the text.
    std::vector<Place> places;
    /// The font size after shrinking.
    float fontSize = 0;
    float lineHeight = 0;
    /// From the baseline to the middle of the line, which is the middle of a capital letter.
    float middle = 0;
    /// The size of the whole text.
    Vec2 extent;
    int lineCount = 0;
};

}  // namespace pelora
