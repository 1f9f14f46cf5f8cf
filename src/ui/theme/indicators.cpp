/*
 * Builds progress bars and the counter pill from surfaces, labels and buttons, and returns handles
 * to the parts that change. `IndicatorBar` is a `Bar` with a progress indicator on the track,
 * whose target sits on the fill's node.
 */
#include "ui/theme/indicators.h"

#include "ui/theme/buttons.h"
#include "ui/theme/labels.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {

Placed<Image, BarPieces> Bar(Node& parent, Vec2 size, Flavor flavor) {
    constexpr float kDrawnHeight = 56;
    // Margins, pattern and lettering follow the height. At 72 the scale is 72 / 56, about 1.29, so
    // the bottom margin of 7 becomes 9 and the lettering of 36 about 46.
    const float scale = size.y / kDrawnHeight;
    auto track = Surface(parent, "ui/bar_track").Named("Bar").Size(size.x, size.y);
    auto fill =
        Surface(track, Flavored("ui/bar", flavor)).Named("Fill").Fill({5 * scale, 5 * scale, 5 * scale, 7 * scale});
    track->patternScale = fill->patternScale = scale;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto label = Number(track, {}, 36 * scale).Fill({20, 0, 20, 4 * scale});
    return Placed<Image, BarPieces>(*track, {fill, label});
}

Placed<ProgressIndicator, BarPieces> IndicatorBar(Node& parent, Vec2 size, Flavor flavor) {
    const auto bar = Bar(parent, size, flavor);
    auto& indicator = bar.Add<ProgressIndicator>();
    indicator.targets.emplace_back(bar.fill->GetNode().Add<ImageFillTarget>());
    return Placed<ProgressIndicator, BarPieces>(indicator, bar);
}

Placed<Image, CounterPieces> Counter(Node& parent, std::string_view icon, std::string addButtonName) {
    const bool hasButton = !addButtonName.empty();
    auto pill = Surface(parent, "ui/pill").Named("Counter").Size(300, 80);
    CounterPieces pieces;
    // The right margin grows to make way for the button: the label is 300 - 78 - 28 = 194 wide
    // without one, and 146 with it.
    pieces.label = Heading(pill, "0", 46).Fill({78, 6, hasButton ? 76.0f : 28.0f, 6});
    pieces.icon = Icon(pill, icon, 96).At(kLeft, 26, 2);
    if (hasButton)
        pieces.addButton = RoundButton(pill, std::move(addButtonName), "plus", Flavor::Green).Size(88).At(kRight, -28);
    return Placed<Image, CounterPieces>(*pill, pieces);
}

}  // namespace pelora::theme
