/*
 * Makes the theme's labels, which all come from one helper that adds a child with a hug, a label
 * and a color. `Heading` and `Text` differ in style; `Caption` is a renamed and retinted `Text`,
 * and `Number` a renamed `Title`.
 */
#include "ui/theme/labels.h"

#include "ui/theme/hug.h"

namespace pelora::theme {
namespace {

Placed<Label> Lettering(Node& parent, std::string name, std::string text, TextStyle style, Color color) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Hug>();
    // The floor for shrinking, set here over whatever the caller's style says.
    style.minSize = 8;
    return Place(node.Add<Label>(std::move(text), style)).Tint(color);
}

}  // namespace

Placed<Label> Title(Node& parent, std::string text, float size, Color edge) {
    auto title = Lettering(parent, "Title", std::move(text), {.font = FontFace::Title}, kWhite);
    // The style above leaves the size out, because `Emboss` sets it along with the outline.
    Emboss(*title, size, edge);
    return title;
}

Placed<Label> Heading(Node& parent, std::string text, float size) {
    return Lettering(parent, "Heading", std::move(text), {.font = FontFace::Title, .size = size}, kCocoa);
}

Placed<Label> Text(Node& parent, std::string text, float size) {
    return Lettering(parent, "Text", std::move(text), {.size = size, .wrap = true, .lineHeight = 1.25f}, kCocoa);
}

Placed<Label> Caption(Node& parent, std::string text, float size) {
    return Text(parent, std::move(text), size).Named("Caption").Tint(kLatte);
}

Placed<Label> Number(Node& parent, std::string text, float size) {
    return Title(parent, std::move(text), size).Named("Number");
}

void Emboss(Label& label, float size, Color edge) {
    label.style.size = size;
    // At size 64 the outline is 1.5 + 3.52 = 5.02 wide and the drop 3.2 deep. The fixed 1.5 keeps
    // small lettering outlined.
    label.outline = {edge, 1.5f + size * 0.055f};
    label.shadow = {edge, {0, -size * 0.05f}};
}

}  // namespace pelora::theme
