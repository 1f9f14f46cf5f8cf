/*
 * Builds themed images as children of a given node. Except for `Backdrop` and a `Slab` without
 * rounding, they go through `Surface`, which adds an `Image` to a new box. `Picture` makes that
 * image keep its shape and ignore touches, and `Sign` lays a title over it. Since the chain works
 * on one node throughout, a later `Named` or `Size` replaces what an inner function set.
 */
#include "ui/theme/surfaces.h"

#include "engine/core/time.h"
#include "ui/theme/containers.h"
#include "ui/theme/labels.h"

namespace pelora::theme {
namespace {

/// Turns its node clockwise, also while the game is paused.
class Turning final : public Component {
public:
    explicit Turning(float degreesPerSecond) : speed_(degreesPerSecond) {}

    void OnUpdate() override {
        // Wrapping at 360 keeps the angle small however long the node turns. At 240 degrees a
        // second, a turn takes 1.5 seconds.
        GetNode().SetLocalRotation(Repeat(GetNode().LocalRotation() - speed_ * Time::UnscaledDelta(), 360));
    }

private:
    float speed_;
};

// Wraps the same image in a new `Placed`, because the one from `Surface` has no `label`. The title
// is a child stretched over the sign, so it follows a later change of size.
Placed<Image, Lettered> Sign(Node& parent, Sprite sprite, Vec2 size, std::string text, float textSize, Color edge,
                             Padding margin) {
    auto sign = Surface(parent, std::move(sprite)).Size(size.x, size.y);
    sign->raycastTarget = false;
    return Placed<Image, Lettered>(*sign, {Title(sign, std::move(text), textSize, edge).Fill(margin)});
}

}  // namespace

Placed<Image> Picture(Node& parent, Sprite sprite) {
    // Must be read before the next line moves the sprite away.
    const Vec2 size = sprite.Size();
    return Picture(parent, std::move(sprite), 0).Size(size.x, size.y);
}

Placed<Image> Picture(Node& parent, Sprite sprite, float size) {
    auto picture = Surface(parent, std::move(sprite)).Named("Picture").Size(size);
    picture->type = ImageType::Simple;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return picture;
}

Placed<Image> Icon(Node& parent, std::string_view name, float size) {
    return Picture(parent, "icons/" + std::string(name), size).Named("Icon");
}

Placed<Image> Sunburst(Node& parent, float size, Color color) {
    auto rays = Picture(parent, "ui/rays", size).Named("Sunburst").Tint(color);
    rays.Add<Turning>(16);
    return rays;
}

Placed<Image> Spinner(Node& parent, float size) {
    auto spinner = Picture(parent, "ui/spinner", size).Named("Spinner");
    spinner.Add<Turning>(240);
    return spinner;
}

Placed<Image> Surface(Node& parent, Sprite sprite) {
    return Place(Box(parent, "Surface").Add<Image>(std::move(sprite)));
}

Placed<Image> Panel(Node& parent) {
    return Surface(parent, "ui/panel").Named("Panel");
}

Placed<Image> Well(Node& parent) {
    return Surface(parent, "ui/well").Named("Well");
}

Placed<Image> Card(Node& parent) {
    return Surface(parent, "ui/card").Named("Card");
}

Placed<Image> ListRow(Node& parent) {
    return Surface(parent, "ui/row").Named("ListRow");
}

Placed<Image> Slab(Node& parent, Color color, float radius) {
    if (radius == 0) return Place(Box(parent, "Slab").Add<Image>(color));
    constexpr float kDrawnRadius = 32;
    auto slab = Surface(parent, "ui/rounded").Named("Slab").Tint(color);
    // A radius of 16 gives 16 / 32 = 0.5, half the drawn corners. Radius 0 has returned above, so
    // the scale is not zero.
    slab->patternScale = radius / kDrawnRadius;
    return slab;
}

Placed<Image> Backdrop(Node& parent) {
    return Place(Box(parent, "Backdrop").Add<Image>(kDim));
}

Placed<Image, Lettered> Ribbon(Node& parent, std::string text, Vec2 size, Flavor flavor) {
    const Sprite sprite = Flavored("ui/ribbon", flavor);
    constexpr float kDrawnHeight = 164;
    // Height alone sets the scale. A height of 82 gives 0.5, hence text of 36 and margins of 48,
    // 5, 48 and 23.
    const float scale = size.y / kDrawnHeight;
    auto ribbon = Sign(parent, sprite, size, std::move(text), 72 * scale, EdgeOf(flavor),
                       {96 * scale, 10 * scale, 96 * scale, 46 * scale});
    ribbon->patternScale = scale;
    return ribbon.Named("Ribbon");
}

Placed<Image, Lettered> Sticker(Node& parent, std::string text, float width) {
    return Sign(parent, "ui/tag", {width, 66}, std::move(text), 38, EdgeOf(Flavor::Gold), {18, 4, 18, 12})
        .Named("Sticker");
}

Placed<Image, Lettered> Badge(Node& parent, std::string text) {
    constexpr Color kEdge = Color::Hex(0x82202A);
    // The badge's middle lies 16 units in from both edges, so at 64 by 60 it sticks out 16 to the
    // right and 14 above.
    return Sign(parent, "ui/badge", {64, 60}, std::move(text), 34, kEdge, {11, 4, 11, 10})
        .Named("Badge")
        .At(kTopRight, -16, -16);
}

}  // namespace pelora::theme
