#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/graphics/render/artwork.h"

namespace pelora {

/// A typeface. All its measures are in ems, free of hinting, so that text is laid out the same in every window.
class Font {
public:
    /// The picture of a character. An em is one unit of its artwork.
    struct Glyph {
        /// Null for a blank.
        std::shared_ptr<const Artwork> artwork;
        /// From the pen, on the baseline, to the artwork's bottom left corner.
        Vec2 offset;
    };

    /// Takes the bytes of an OpenType or TrueType file; throws when they are not one.
    explicit Font(std::string file);

    float CapHeight() const;
    bool Has(char32_t code) const;

    /// How far the pen moves from `code` to `next`, kerning included. `next` is 0 at the end of a text.
    float Advance(char32_t code, char32_t next) const;

    /// The character, made thicker by `outline` on every side.
    const Glyph& GlyphFor(char32_t code, float outline = 0) const;

private:
    class Face;
    class GlyphArtwork;

    std::shared_ptr<const Face> face_;
    mutable std::map<std::pair<char32_t, char32_t>, float> advances_;
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace pelora
