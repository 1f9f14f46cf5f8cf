/*
 * Parses a text into characters, lays them out on demand and paints them glyph by glyph. Layouts
 * work in layout units from the top left corner of the node's rectangle, and `Placement` leads
 * from there to the node's coordinates, its inverse back again for hit tests. `Layout` serves
 * painting, links and the caret, while `Unshrunk` measures the preferred size with caches of its
 * own. A change of text must go through `Reparse`, whereas a change of style or rectangle is
 * noticed at the next request.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace pelora {

Label::Label(std::string text, TextStyle style)
    : style(style), text_(std::move(text)), parsed_(RichText::Parse(text_)) {
    raycastTarget = false;
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reparse();
}

void Label::SetRichText(bool richText) {
    richText_ = richText;
    Reparse();
}

void Label::Reparse() {
    parsed_ = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);
    // The caches compare only style and box, so a new text has to empty them.
    shown_ = unbounded_ = wrapped_ = {};
    GetNode().MarkLayoutChanged();
}

void Label::SetCharacterColor(int index, Color characterColor) {
    if (index >= 0 && index < CharacterCount()) parsed_.characters[index].color = characterColor;
}

Color Label::CharacterColor(int index) const {
    const std::optional<Color>& own = parsed_.characters.at(index).color;
    // The opacities multiply: a character at 0.5 in a label at 0.5 is shown at 0.25.
    return own ? own->WithAlpha(own->a * color.a) : color;
}

std::optional<int> Label::LinkAt(Vec2 screenPoint) const {
    const Vec2 worldPoint = worldOrder ? Camera::MainView().Inverse().Point(screenPoint) : screenPoint;
    const Vec2 point = Placement().Inverse().Point(GetNode().WorldToLocal(worldPoint));
    const TextLayout& layout = Layout();
    const auto link = std::ranges::find_if(Links(), [&](const RichText::Link& each) {
        // Each character of the link is tested by its own cell, so a link that wraps over two
        // lines is not hit in the gap beside them.
        return std::ranges::any_of(
            std::span(layout.places).subspan(each.first, each.count),
            [&](const TextLayout::Place& place) { return layout.CellOf(place).Contains(point); });
    });
    if (link == Links().end()) return std::nullopt;
    return static_cast<int>(link - Links().begin());
}

Rect Label::CaretAt(int index) const {
    const TextLayout& layout = Layout();
    // There is one place more than there are characters; the last is for the caret at the end of
    // the text.
    const Rect cell = layout.CellOf(layout.places[std::clamp(index, 0, CharacterCount())]);
    return {Placement().Point(cell.min), Placement().Point({cell.min.x, cell.max.y})};
}

int Label::CaretIndexAt(Vec2 localPoint) const {
    const TextLayout& layout = Layout();
    const Vec2 point = Placement().Inverse().Point(localPoint) - Vec2(0, layout.middle);
    const auto nearest = std::ranges::min_element(layout.places, {}, [point](const TextLayout::Place& place) {
        // Pairs compare the vertical distance first, so the nearest line wins however far away its
        // characters are, and the horizontal distance decides within it.
        return std::pair(std::abs(place.pen.y - point.y), std::abs(place.pen.x - point.x));
    });
    return static_cast<int>(nearest - layout.places.begin());
}

const TextLayout& Label::CachedLayout::Get(const RichText& text, const TextStyle& wantedStyle, Vec2 wantedBox) {
    // A miss replaces the layout in place, which ends the life of any reference handed out before.
    if (!layout || style != wantedStyle || box != wantedBox) {
        *this = {TextLayout::Arrange(text, wantedStyle, wantedBox), wantedStyle, wantedBox};
    }
    return *layout;
}

float Label::Unit() const {
    return worldOrder ? 1 / Camera::kUnitSize : 1;
}

const TextLayout& Label::Layout() const {
    return shown_.Get(parsed_, style, GetNode().LocalRect().Size() / Unit());
}

Vec2 Label::Unshrunk(float width) const {
    TextStyle unshrunk = style;
    // The preferred size is that of the full font size, not of a text already shrunk to the
    // present rectangle.
    unshrunk.shrinkToFit = false;
    // Width and height are measured with different boxes; a cache for each keeps them from
    // displacing one another or the shown layout.
    if (!style.wrap || width <= 0) return unbounded_.Get(parsed_, unshrunk, {}).extent * Unit();
    return wrapped_.Get(parsed_, unshrunk, {width / Unit(), 0}).extent * Unit();
}

Affine Label::Placement() const {
    const Rect area = GetNode().LocalRect();
    return Affine::From({area.min.x, area.max.y}, 0, Vec2(Unit()));
}

void Label::Paint(Painter painter) const {
    if (text_.empty() || color.a <= 0) return;
    painter.transform = painter.transform * Placement();
    // In ems, as glyphs are measured: a width of 2 at size 40 gives 0.05, which follows the font
    // size when the text shrinks. The lower bound of 1 keeps a size of 0 from dividing by zero.
    const float thickening = outline.width / std::max(style.size, 1.f);
    const auto faded = [this](Color plain) { return plain.WithAlpha(plain.a * color.a); };

    if (shadow.offset != Vec2()) {
        PaintGlyphs(painter, thickening, shadow.offset / std::max(style.size, 1.f), faded(shadow.color));
    }
    if (thickening > 0) PaintGlyphs(painter, thickening, {}, faded(outline.color));
    // The letters come last, to lie over shadow and outline. No plain colour means that each
    // character uses its own.
    PaintGlyphs(painter, 0, {}, std::nullopt);
}

void Label::PaintGlyphs(const Painter& painter, float thickening, Vec2 offset, std::optional<Color> plainColor) const {
    const TextLayout& layout = Layout();
    // A limit beyond the text is cut to its length, and a negative one paints nothing. The layout
    // still covers the whole text, so nothing moves as more appears.
    const int count = std::min(maxVisibleCharacters.value_or(CharacterCount()), CharacterCount());
    for (int i = 0; i < count; ++i) {
        const RichText::Character& character = parsed_.characters[i];
        if (!character.sprite.empty()) {
            // Sprites are painted in the last pass only, and so get neither shadow nor outline.
            if (!plainColor) PaintSprite(painter, layout, i);
            continue;
        }
        if (character.code <= ' ') continue;
        const TextLayout::Place& place = layout.places[i];
        const Font::Glyph& glyph = place.font->GlyphFor(character.code, thickening);
        if (!glyph.artwork) continue;
        const Vec2 corner = place.pen + (glyph.offset + offset) * layout.fontSize;
        painter.Draw(glyph.artwork, {corner, corner + glyph.artwork->Size() * layout.fontSize},
                     {plainColor ? *plainColor : CharacterColor(i)});
    }
}

void Label::PaintSprite(const Painter& painter, const TextLayout& layout, int index) const {
    const auto artwork = Sprite(parsed_.characters[index].sprite).Load();
    if (!artwork) return;
    const Vec2 center = layout.CellOf(layout.places[index]).Center();
    // Dividing by the artwork's height keeps its proportions: one of 2 by 1 becomes twice as wide
    // as the sprite height.
    const Vec2 size = artwork->Size() / artwork->Size().y * (TextLayout::kSpriteHeight * layout.fontSize);
    painter.Draw(artwork, Rect::FromCenter(center, size), {kWhite.WithAlpha(color.a)});
}

}  // namespace pelora
