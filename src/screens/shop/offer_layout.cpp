/*
 * Builds the offer popups, and the cards and strips that show a package on other screens. OfferOn
 * puts a UIIAPPackage on a node, and the builders then hand it the picture, texts, reward row and
 * button that it is to work with. BuyButton also hooks the celebration to the card's purchase,
 * while the offer popups add their own closing to the same event. The popup builders stack their
 * parts in a column, so the order of the calls is the order on the screen.
 */
#include "screens/shop/offer_layout.h"

#include "board/sound_manager.h"
#include "board/state/game_defines.h"
#include "screens/celebration.h"
#include "screens/shop/shop_popups.h"
#include "screens/shop/shop_widgets.h"
#include "ui/theme/localized.h"
#include "ui/theme/motions.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr float kPopupInside = 772;

// The sticker starts hidden and without text; the card gets both its node and its label to work
// with.
void AddDecorSticker(Node& parent, UIIAPPackage& card, float x, float y) {
    const auto sticker = Sticker(parent, {}, 220).At(kTopLeft, x, y).Turned(8).Hidden();
    card.decorNode = sticker;
    card.decorText = Localized(Place(*sticker.label));
}

/// Adds the content that the offer popups share, and leaves the rest of the card's node to the caller.
UIIAPPackage& AddShowcase(Node& panel, int packageId) {
    UIIAPPackage& card = OfferOn(Column(panel, 26), packageId);
    // The card is the whole content of the popup, so hiding it would leave an empty frame.
    card.hideWhenUnavailable = false;
    Node& stage = Box(card.GetNode(), "Stage").Size(kPopupInside, 400);
    Sunburst(stage, 560);
    Twinkles(stage, {620, 340});
    const auto picture = Picture(stage, {}, 360).At(0, -8);
    Bob(picture, 14);
    card.icon = picture;
    AddDecorSticker(stage, card, 110, -50);
    return card;
}

void AddRewardShelf(UIIAPPackage& card) {
    Node& body = card.GetNode();
    card.descriptionText = Localized(Heading(body, {}, 46));
    // The well is as wide as the popup's inside, and the row of rewards sits in it on card
    // backings.
    card.rewards = RewardRow(Well(body).Size(kPopupInside, 200), {.size = 144, .backing = "ui/card", .spacing = 4});
}

void AddBigBuyButton(UIIAPPackage& card) {
    const auto buy = BuyButton(card.GetNode(), "buyBtn", card).Size(520, 164);
    Breathe(buy);
    Glint(*buy.body).Fill({40, 10, 40, 38});
}

// OfferPopup is the component that goes on the root. The card is returned so that the caller can
// add what is special to its offer below the showcase.
template <class OfferPopup>
UIIAPPackage& BuildOfferFrame(Node& root, std::string title, Flavor ribbon, int packageId) {
    const auto panel = PopupFrame(root, std::move(title), {.ribbon = ribbon});
    auto& popup = root.Add<OfferPopup>();
    popup.listCloseButton = {panel.closeButton};
    UIIAPPackage& card = AddShowcase(panel, packageId);
    // A purchase closes the popup. The popup is the handler's owner here, whereas BuyButton
    // registers its celebration with the card.
    card.onPerformPurchase.Add(&popup, &BasePopup::Hide);
    return card;
}

void BuildStarterPackPopup(Node& root) {
    auto& card = BuildOfferFrame<StarterPackPopup>(root, "Starter Pack", Flavor::Strawberry, Offers::kStarterPack);
    // AddShowcase puts the picture directly on the stage, so the picture's parent is the stage. A
    // node put between the two would send these extra pictures to the wrong place.
    Node& stage = *card.icon->GetNode().Parent();
    Picture(stage, "boosters/hammer", 170).At(-270, -90).Turned(12);
    Icon(stage, "coins_3", 210).At(266, -90);
    AddRewardShelf(card);
    AddBigBuyButton(card);
    Caption(card.GetNode(), "One for each baker");
}

void BuildSpecialOfferPopup(Node& root) {
    auto& card = BuildOfferFrame<SpecialOfferPopup>(root, "Special Offer", Flavor::Gold, Offers::kSpecialOffer);
    Node& stage = *card.icon->GetNode().Parent();
    Icon(stage, "skip_ticket", 170).At(-276, -90).Turned(12);
    Picture(stage, "boosters/x2", 160).At(276, -90).Turned(-10);
    AddRewardShelf(card);
    // Added between the rewards and the button, the time left is read just before the price.
    MidnightCountdown(card.GetNode());
    AddBigBuyButton(card);
}

void BuildRemoveAdsPopup(Node& root) {
    auto& card = BuildOfferFrame<RemoveAdsPopup>(root, "No Ads", Flavor::Blue, Offers::kNoAds);
    const auto list = Column(card.GetNode(), 14).Backed("ui/well").Pad({40, 32, 40, 36}).Width(kPopupInside);
    for (const char* promise :
         {"No ads between moves", "No banner: a bigger board", "Reward videos stay, if you like"}) {
        // Each line is 772 - 96 = 676 wide, which keeps it within the padding of the list.
        Node& line = Row(list, 22).Width(kPopupInside - 96).Align(kLeft);
        Icon(line, "check_green", 68);
        Heading(line, promise, 46);
    }
    AddBigBuyButton(card);
    Caption(card.GetNode(), "Yours for good");
}

std::string BuyButtonName(std::string_view name) {
    // The name "StarterPack" gives "buyStarterPackBtn".
    return fmt::format("buy{}Btn", name);
}

}  // namespace

void RegisterOfferPopups() {
    Templates& templates = Templates::Ins();
    templates.Add(TemplateKind::Popup, StarterPackPopup::kName, BuildStarterPackPopup);
    templates.Add(TemplateKind::Popup, SpecialOfferPopup::kName, BuildSpecialOfferPopup);
    templates.Add(TemplateKind::Popup, RemoveAdsPopup::kName, BuildRemoveAdsPopup);
}

UIIAPPackage& theme::OfferOn(Node& node, int packageId) {
    auto& card = node.Add<UIIAPPackage>();
    card.packageId = packageId;
    return card;
}

PlacedButton theme::BuyButton(Node& parent, std::string name, UIIAPPackage& card) {
    const auto button = TextButton(parent, std::move(name), {});
    // The card gets the button and its label, so the price can be written on it later; the label
    // starts empty.
    card.purchaseButton = button;
    card.priceText = button.label;
    card.onPerformPurchase.Add(card, [](UIIAPPackage& sold) { Celebrate(sold.GetNode()); });
    return button;
}

void theme::Celebrate(const Node& source) {
    constexpr float kSeconds = 2;
    PlaySfx(SFXDefine::kRewardClaim);
    // The confetti goes on the popups' layer and not under the source, because an offer popup
    // hides on the same purchase and would take its children with it.
    Node& burst = Confetti(Popups::Ins().Layer(), 0.7f).GetNode();
    // The layer has its own coordinates, so the burst is placed by the centre of the source in
    // world space.
    burst.SetPosition(source.WorldRect().Center());
    // Each call makes a new burst, and without this they would pile up on the layer.
    burst.DestroyAfter(kSeconds);
}

Placed<Node> theme::BundleCard(Node& parent, std::string_view name, int packageId, float width, Sprite backing) {
    constexpr float kTextLeft = 280;
    Node& root = Surface(parent, std::move(backing)).Named(std::string(name)).Size(width, 300);
    UIIAPPackage& card = OfferOn(root, packageId);
    Sunburst(root, 290).At(kLeft, 146, 8);
    card.icon = Picture(root, {}, 210).At(kLeft, 146, 4);
    AddDecorSticker(root, card, 116, -26);

    // What is left for text after the left margin and the button's side. A card 900 wide has 900 -
    // 280 - 264 = 356; the 264 covers the button's 226, its margin of 26 and a gap of 12.
    const float textWidth = width - kTextLeft - 264;
    card.titleText = Localized(Heading(root, {}, 54).Size(textWidth, 62).Align(kLeft).Inside(kTopLeft, kTextLeft, 24));
    card.descriptionText =
        Localized(Caption(root, {}, 30).Size(textWidth, 42).Align(kLeft).Inside(kTopLeft, kTextLeft, 84));
    BuyButton(root, BuyButtonName(name), card).Size(226, 104).Inside(kTopRight, 26, 24);

    // With a height of 126 and 38 below it, the shelf begins 300 - 38 - 126 = 136 from the top,
    // just under the button, which ends at 24 + 104 = 128.
    Node& shelf = Well(root).Size(width - kTextLeft - 26, 126).Inside(kBottomRight, 26, 38);
    card.rewards = RewardRow(shelf, {.size = 108, .spacing = 4});
    return Place(root);
}

// The strip has no picture or description, so the card's icon and descriptionText are not set
// here.
Placed<Node> theme::OfferStrip(Node& parent, std::string_view name, int packageId, float width) {
    Node& root = Surface(parent, "ui/card_gold").Named(std::string(name)).Size(width, 190);
    UIIAPPackage& card = OfferOn(root, packageId);
    const auto title = Sticker(root, {}, 280).At(kTopLeft, 170, -4).Turned(2);
    card.titleText = Localized(Place(*title.label));
    // The rewards lie directly on the strip, without a well, to fit its smaller height.
    card.rewards = RewardRow(root, {.size = 112, .spacing = 6}).Inside(kLeft, 30, -2);
    BuyButton(root, BuyButtonName(name), card).Size(220, 108).Inside(kRight, 26, 6);
    return Place(root);
}

}  // namespace pelora
