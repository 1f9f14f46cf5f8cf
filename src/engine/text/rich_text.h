#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace pelora {

/// A text with its markup taken out: one entry for each code point or inline sprite that is shown.
///
/// The tags are `<color=#RRGGBB>` (also `#RGB`, with alpha, or a name such as `white`) up to `</color>` or the end,
/// `<sprite name=iconCoin>`, and `<link=id>` up to `</link>`. Values may be quoted. Anything else is ordinary text, so
/// every input parses.
struct RichText {
    /// The code of a character that is a sprite.
    static constexpr char32_t kSpriteCode = 0xFFFC;

    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        /// The picture, for an inline sprite.
        std::string sprite;
    };

    struct Link {
        std::string id;
        /// The index of its first character, and how many it has.
        int first = 0;
        int count = 0;
    };

    static RichText Parse(std::string_view markup);
    /// Takes tags as ordinary text, as is right for whatever a player has typed.
    static RichText Plain(std::string_view text);

    std::vector<Character> characters;
    std::vector<Link> links;
};

}  // namespace pelora
