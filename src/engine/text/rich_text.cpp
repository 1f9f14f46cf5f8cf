/*
 * Turns markup into a flat list of characters and the link ranges over it. Parser goes through the
 * code points once: Obey handles a tag by changing the current color or link or by adding a
 * sprite, and Append gives that state to each character it adds. A tag that Obey refuses is
 * appended as ordinary text, one character at a time.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf8.h"

namespace pelora {
namespace {

// Counts both brackets, and limits how far each "<" searches for its end.
constexpr size_t kLongestTag = 256;

/// What follows `prefix` in a tag, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
    return tag;
}

class Parser {
public:
    RichText Parse(std::u32string_view markup) && {
        while (!markup.empty()) {
            // The search stops at another "<" as well, so in "a < b <color=white>" the first one
            // stays text and the second still opens a tag.
            const size_t close = markup[0] == '<' ? markup.substr(0, kLongestTag).find_first_of(U"<>", 1) : markup.npos;
            if (close != markup.npos && markup[close] == '>' && Obey(EncodeUtf8(markup.substr(1, close - 1)))) {
                markup.remove_prefix(close + 1);
            } else {
                Append(markup[0]);
                markup.remove_prefix(1);
            }
        }
        return std::move(text_);
    }

private:
    /// Returns false when this is no tag after all.
    bool Obey(std::string_view tag) {
        if (const auto value = ValueAfter("color=", tag)) {
            const std::optional<Color> color = Color::Parse(*value);
            if (color) colors_.push_back(*color);
            // An unknown color changes nothing, and its tag is shown as text.
            return color.has_value();
        }
        if (const auto name = ValueAfter("sprite name=", tag)) {
            Append(RichText::kSpriteCode, "icons/" + std::string(*name));
        } else if (const auto id = tag == "link" ? "" : ValueAfter("link=", tag)) {
            // The link starts empty at the next character to come, and Append counts it up.
            // Opening a second link ends the first, as only the last one grows.
            text_.links.push_back({std::string(*id), static_cast<int>(text_.characters.size())});
            inLink_ = true;
        } else if (tag == "/link") {
            inLink_ = false;
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void Append(char32_t code, std::string sprite = {}) {
        text_.characters.push_back(
            {code, colors_.empty() ? std::nullopt : std::optional(colors_.back()), std::move(sprite)});
        if (inLink_) ++text_.links.back().count;
    }

    RichText text_;
    // A stack, so that "</color>" returns to the color around it.
    std::vector<Color> colors_;
    bool inLink_ = false;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(DecodeUtf8(markup));
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    for (const char32_t code : DecodeUtf8(text)) plain.characters.push_back({code});
    return plain;
}

}  // namespace pelora
