/*
 * Builds the node trees for the rating stars, the version text and the language list, then adds
 * the component that drives each and hands it the parts it works through. `RatingStars` also
 * returns handles to its star components, so that the caller can collect them. `LanguageList`
 * places a single language row, from which `UILanguageScroller` later makes one for each
 * configured language.
 */
#include "ui/info/info_layout.h"

#include "engine/text/localization.h"
#include "ui/tabs/tabs_layout.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

void BuildLanguageRow(Node& root, float width) {
    const auto button = PlainButton(Place(root).Size(width, 120), "languageBtn");
    auto& row = root.Add<UILanguageButton>();
    row.button = button;
    ListRow(*button.body);
    // Starts hidden; `UILanguageButton::SetSelected` shows and hides it, together with the check
    // mark inside it.
    row.highlightNode = Surface(*button.body, "ui/row_done").Named("Highlight").Hidden();
    Icon(*row.highlightNode, "check_green", 68).Inside(kRight, 28, 8);
    row.nameText = Heading(*button.body, {}, 46).Fill({40, 8, 110, 22}).Align(kLeft);
    row.nameText->GetNode().Add<LocalizedLabel>();
}

}  // namespace

Placed<Node, StarPieces> RatingStars(Node& parent, float size) {
    constexpr int kStars = 5;
    Node& row = Row(parent, size / 10).Named("Stars");
    StarPieces pieces;
    // Counts from 1, so that the number in the button's name equals the rating the star stands
    // for.
    for (int rating = 1; rating <= kStars; ++rating) {
        const auto button = PictureButton(row, fmt::format("star{}", rating), "icons/star_empty").Size(size);
        auto& star = button.Add<UIRatingStar>();
        star.star = rating;
        // The lit icon is a node separate from the empty picture of the button. Switching it off
        // leaves the empty star to be seen.
        star.starNode = Icon(*button.body, "star", size);
        pieces.stars.emplace_back(star);
    }
    return Placed<Node, StarPieces>(row, std::move(pieces));
}

Placed<Label> VersionText(Node& parent) {
    const auto label = Caption(parent, {}).Named("Version");
    label.Add<UIVersionText>().versionTxt = label;
    return label;
}

Placed<UILanguageScroller> LanguageList(Node& parent, float rowWidth) {
    const auto area = PageScrollArea(parent, 12).Named("Languages");
    // The row has to come from a template, since the list container builds further rows from the
    // first one's origin and throws if it has none. The width is captured by value because the
    // builder runs again after this function has returned.
    Instantiate({"Language", [rowWidth](Node& root) { BuildLanguageRow(root, rowWidth); }}, *area->content);
    auto& scroller = area.Add<UILanguageScroller>();
    scroller.scrollRect = area;
    return Place(scroller);
}

}  // namespace pelora::theme
