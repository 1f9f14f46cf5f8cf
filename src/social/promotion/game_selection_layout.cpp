/*
 * Lays out two equal promotion cards side by side and hands their labels, pictures and buttons to
 * the components that fill them in later.
 */
#include "social/promotion/ui_game_selection.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr int kStarCount = 5;

Placed<HorizontalLayoutGroup> StarRow(Node& parent, std::string_view icon) {
    auto row = Row(parent, 4).At(0, 0);
    for (int star = 0; star < kStarCount; ++star) Icon(row, icon, 56);
    return row;
}

UIGameSelectionInfo& AddCard(Node& parent, std::string name) {
    auto card = Card(parent).Named(std::move(name)).Size(400, 720);
    auto& info = card.Add<UIGameSelectionInfo>();

    auto frame = Slab(card, kBiscuit, 24).Size(360, 270).Inside(kTop, 0, 20);
    // Added before the game's picture, so it shows in the frame until that picture covers it.
    Icon(frame, "gift", 120);
    info.gameImage = Picture(frame, {}, 0).Fill();
    info.gameIcon = Picture(card, {}, 104).Inside(kTopLeft, 20, 308);

    info.nameText = Heading(card, {}, 40).Size(246, 56).Align(kLeft).Inside(kTopLeft, 138, 312);
    // The name is game data set at run time, so markup in it is shown as plain characters.
    info.nameText->SetRichText(false);
    info.storeText = Caption(card, {}, 30).Size(246, 40).Align(kLeft).Inside(kTopLeft, 138, 366);

    auto rating = Box(card, "Rating").Size(300, 56).Inside(kTop, 0, 432);
    StarRow(rating, "star_empty");
    // Only the upper row gets the rating component; where one of its stars is partly filled, the
    // empty star beneath shows through.
    info.rankPoint = StarRow(rating, "star").Add<UIGameRankPoint>();

    info.openButton = TextButton(card, "openButton", "Get it").Size(330, 112).Inside(kBottom, 0, 100);
    auto policy = PlainButton(card, "policyButton").Size(330, 64).Inside(kBottom, 0, 32);
    Caption(*policy.body, "Privacy policy", 28);
    info.policyButton = policy;
    return info;
}

}  // namespace

UIGameSelection& AddGameSelection(Node& parent) {
    // Two cards of 400 leave 24 between them.
    auto cards = Row(parent).Named("GameSelection").Size(824, 720);
    auto& selection = cards.Add<UIGameSelection>();
    selection.game1 = AddCard(cards, "game1");
    selection.game2 = AddCard(cards, "game2");
    return selection;
}

}  // namespace pelora
