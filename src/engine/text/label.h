#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace pelora {

/// Shows a text in its node's rectangle; see `RichText` for the markup. Characters are counted by code point, without
/// the tags and with an inline sprite as one. A label lets touches through unless `raycastTarget` is set.
class Label : public Graphic {
public:
    /// A band round every letter; none while its width is 0.
    struct Outline {
        Color color;
        float width = 0;
    };

    /// A copy of the outlined text behind it; none while its offset is 0.
    struct Shadow {
        Color color;
        Vec2 offset;
    };

    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    /// Switch it off to show what a player has typed just as it is.
    void SetRichText(bool richText);

    int CharacterCount() const { return static_cast<int>(parsed_.characters.size()); }
    /// Holds until the text changes. An index outside the text is ignored.
    void SetCharacterColor(int index, Color color);
    /// The colour that a character is shown in.
    Color CharacterColor(int index) const;

    const std::vector<RichText::Link>& Links() const { return parsed_.links; }
    /// The index in `Links()` of the link at a screen point.
    std::optional<int> LinkAt(Vec2 screenPoint) const;

    /// Where the caret stands before a character, or after the last: a rectangle of no width and the height of the
    /// line, in the node's own coordinates.
    Rect CaretAt(int index) const;
    /// The caret index nearest to a point in the node's own coordinates.
    int CaretIndexAt(Vec2 localPoint) const;

    /// As laid out in the node's present rectangle.
    float ShownFontSize() const { return Layout().fontSize; }
    int LineCount() const { return Layout().lineCount; }

    float PreferredWidth() const override { return Unshrunk(0).x; }
    float PreferredHeight(float width) const override { return Unshrunk(width).y; }
    std::optional<int> SortingOrder() const override { return worldOrder; }
    void Paint(Painter painter) const override;

    /// A layout group that has already measured the label sees a change after `Node::MarkLayoutChanged`.
    TextStyle style;
    /// Both are in layout units at `style.size`, and shrink with the text.
    Outline outline;
    Shadow shadow;
    /// Hides the characters from this one on without moving the others, as a typewriter needs.
    std::optional<int> maxVisibleCharacters;
    /// Makes it a label in the world, at this order among the sprites. The node's rectangle is then in world units,
    /// while the sizes of the style stay in layout units.
    std::optional<int> worldOrder;

private:
    /// A layout that is kept for as long as it is asked for with the same style and box.
    struct CachedLayout {
        const TextLayout& Get(const RichText& text, const TextStyle& wantedStyle, Vec2 wantedBox);

        std::optional<TextLayout> layout;
        TextStyle style;
        Vec2 box;
    };

    void Reparse();
    float Unit() const;
    const TextLayout& Layout() const;
    Vec2 Unshrunk(float width) const;
    /// From the layout's coordinates to the node's.
    Affine Placement() const;
    void PaintGlyphs(const Painter& painter, float thickening, Vec2 offset, std::optional<Color> plainColor) const;
    void PaintSprite(const Painter& painter, const TextLayout& layout, int index) const;

    std::string text_;
    bool richText_ = true;
    RichText parsed_;
    mutable CachedLayout shown_;
    mutable CachedLayout unbounded_;
    mutable CachedLayout wrapped_;
};

}  // namespace pelora
