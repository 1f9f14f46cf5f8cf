#include "engine/text/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace pelora {
namespace {

/// Lets a text fit the very size that it was measured to have, in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;

class Fonts : public PerWorld<Fonts> {
public:
    const Font& Get(FontFace face) {
        std::optional<Font>& font = fonts_[face == FontFace::Title];
        if (!font) font = Read(face == FontFace::Title ? "fonts/Dosis-ExtraBold.otf" : "fonts/Quicksand-Bold.ttf");
        return *font;
    }

    /// The font of a face, or the other font when only that has the character.
    const Font& For(FontFace face, char32_t code) {
        const Font& wanted = Get(face);
        if (code < 0x80 || wanted.Has(code)) return wanted;
        const Font& other = Get(face == FontFace::Title ? FontFace::Body : FontFace::Title);
        return other.Has(code) ? other : wanted;
    }

private:
    static Font Read(const std::string& name) {
        auto file = Content::Ins().Read(name);
        if (!file) throw ContentError("The font " + name + " is missing", name, ContentError::Fault::Missing);
        try {
            return Font(std::move(*file));
        } catch (const std::runtime_error& error) {
            throw ContentError("The font " + name + " cannot be read: " + error.what(), name,
                               ContentError::Fault::Damaged);
        }
    }

    std::array<std::optional<Font>, 2> fonts_;
};

/// Characters from `first` up to `end`. The width is in ems, and leaves out spaces at which the line was broken.
struct Line {
    size_t first;
    size_t end;
    float width;
    bool splitsWord = false;
};

/// A place for each character that has only its font and its advance in ems.
std::vector<TextLayout::Place> Measure(const RichText& text, FontFace face) {
    std::vector<TextLayout::Place> places;
    for (size_t i = 0; i < text.characters.size(); ++i) {
        const RichText::Character& character = text.characters[i];
        const Font& font = Fonts::Ins().For(face, character.code);
        float advance = 0;
        if (!character.sprite.empty()) {
            const Vec2 size = Sprite(character.sprite).Size();
            advance = TextLayout::kSpriteHeight * (size.y > 0 ? size.x / size.y : 1) + 2 * TextLayout::kSpriteMargin;
        } else if (character.code >= ' ') {
            advance = font.Advance(character.code, i + 1 < text.characters.size() ? text.characters[i + 1].code : 0);
        }
        places.push_back({&font, {}, advance});
    }
    return places;
}

/// The line that starts at `first`. It takes at least one character, however narrow the limit.
Line NextLine(const RichText& text, std::span<const TextLayout::Place> places, size_t first, float limit) {
    std::optional<Line> atLastSpace;
    float width = 0;
    float inkWidth = 0;
    for (size_t i = first; i < places.size(); ++i) {
        const char32_t code = text.characters[i].code;
        if (code == '\n') return {first, i + 1, inkWidth};
        if (code != ' ' && i > first && width + places[i].advance > limit) {
            return atLastSpace.value_or(Line{first, i, width, true});
        }
        width += places[i].advance;
        if (code != ' ') inkWidth = width;
        if (code == ' ' && inkWidth > 0) atLastSpace = Line{first, i + 1, inkWidth};
    }
    return {first, places.size(), width};
}

std::vector<Line> BreakLines(const RichText& text, std::span<const TextLayout::Place> places, float limit) {
    std::vector<Line> lines;
    for (size_t first = 0; first < places.size(); first = lines.back().end) {
        lines.push_back(NextLine(text, places, first, limit));
    }
    if (places.empty() || text.characters.back().code == '\n') lines.push_back({places.size(), places.size(), 0});
    return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines, const TextStyle& style, float size) {
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, lines.size() * style.lineHeight) * size;
}

bool Fits(const std::vector<Line>& lines, const TextStyle& style, float size, Vec2 box) {
    // The empty space above the first line and below the last may stick out.
    const Vec2 needed = ExtentOf(lines, style, size) - Vec2(0, (style.lineHeight - 1) * size) - kSlack;
    return (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y) &&
           std::ranges::none_of(lines, &Line::splitsWord);
}

/// The share of the free space that goes before the text.
float Share(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void LoadFonts() {
    Fonts::Ins().Get(FontFace::Title);
    Fonts::Ins().Get(FontFace::Body);
}

TextLayout TextLayout::Arrange(const RichText& text, const TextStyle& style, Vec2 box) {
    TextLayout layout{.places = Measure(text, style.font), .fontSize = std::max(style.size, 1.f)};
    const auto breakLines = [&] {
        const bool wraps = style.wrap && box.x > 0;
        return BreakLines(text, layout.places,
                          wraps ? (box.x + kSlack) / layout.fontSize : std::numeric_limits<float>::infinity());
    };
    std::vector<Line> lines = breakLines();
    const float smallest = style.shrinkToFit ? std::max(style.minSize, 1.f) : layout.fontSize;
    // A text that must shrink takes more lines, between words, where its box is tall enough and that lets it stay
    // larger: a short caption on a narrow button reads better on two lines than in letters half the size.
    const auto fitted = [&] {
        if (Fits(lines, style, layout.fontSize, box)) return true;
        if (style.wrap || box.x <= 0 || box.y <= 0) return false;
        std::vector<Line> wrapped = BreakLines(text, layout.places, (box.x + kSlack) / layout.fontSize);
        if (!Fits(wrapped, style, layout.fontSize, box)) return false;
        lines = std::move(wrapped);
        return true;
    };
    while (layout.fontSize > smallest && !fitted()) {
        layout.fontSize = std::max(layout.fontSize * kShrinkStep, smallest);
        lines = breakLines();
    }

    const Font& font = Fonts::Ins().Get(style.font);
    layout.lineHeight = style.lineHeight * layout.fontSize;
    layout.middle = font.CapHeight() * layout.fontSize / 2;
    layout.extent = ExtentOf(lines, style, layout.fontSize);
    layout.lineCount = static_cast<int>(lines.size());

    const float top = -(box.y - layout.extent.y) * Share(style.verticalAlign);
    Vec2 pen(0, top + layout.lineHeight / 2 - layout.middle);
    for (const Line& line : lines) {
        pen = {(box.x - line.width * layout.fontSize) * Share(style.align), pen.y - layout.lineHeight};
        for (Place& place : std::span(layout.places).subspan(line.first, line.end - line.first)) {
            place.pen = pen;
            place.advance *= layout.fontSize;
            pen.x += place.advance;
        }
    }
    layout.places.push_back({&font, pen, 0});
    return layout;
}

Rect TextLayout::CellOf(const Place& place) const {
    const Vec2 corner = place.pen + Vec2(0, middle - lineHeight / 2);
    return {corner, corner + Vec2(place.advance, lineHeight)};
}

}  // namespace pelora
