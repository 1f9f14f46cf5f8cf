/*
 * Builds the node trees of the offer popups, cards, rows and countdown pills, and hands their
 * parts to the view components that fill them in. Many texts are left blank and many parts start
 * hidden, because the component decides from the package's record what to show. The two popups are
 * registered as templates under their keys, and the functions that show them ask for the same
 * keys, so registration has to come first.
 */
#include "progression/offers/views/offers_layout.h"

#include "engine/graphics/canvas_group.h"
#include "progression/feature_layout.h"
#include "progression/offers/user_store.h"
#include "ui/progress/progress_layout.h"
#include "ui/rewards/rewards_layout.h"
#include "ui/theme/localized.h"

namespace pelora {

using namespace theme;

namespace {

// The stroke is a child of the label, so it is shown and hidden along with the price. Its anchors
// span the label from left to right, which lets it follow the width of the text.
Placed<Label> StruckPrice(Node& parent, float size) {
    const auto price = Heading(parent, {}, size).Tint(kLatte).Hidden();
    Node& stroke = Slab(price, kCherry, 2).Turned(6);
    stroke.SetAnchors(kLeft, kRight);
    stroke.SetSizeDelta({12, 3});
    return price;
}

/// The buy button, with the price or "Free" on it.
PlacedButton AddPurchaseButton(Node& parent, UIIAPPackage& card) {
    const auto button = TextButton(parent, "purchaseButton", {});
    card.purchaseButton = button;
    card.priceText = button.label;
    // Shares the button with the price label. Both are handed to the card, which shows one or the
    // other depending on whether the offer is free.
    card.freeNode = Localized(Title(*button.body, {}, 50, EdgeOf(Flavor::Green)).At(0, 8).Hidden(), "TXT_FREE");
    card.freeNotifyNode = Badge(*button.body).Hidden();
    return button;
}

/// The stickers on the corners of the offer's picture.
void AddStickers(Node& picture, UIIAPPackage& card) {
    const auto sale = Sticker(picture, {}, 130).At(kTopLeft, 44, -16).Turned(10).Hidden();
    card.saleOffNode = sale;
    card.saleOffText = sale.label;
    card.x2Node = Sticker(picture, "x2", 110).At(kTopRight, -30, -16).Turned(-10).Hidden();

    const auto decor = Sticker(picture, {}, 210).At(kBottom, 0, 6).Hidden();
    card.decorNode = decor;
    // The same sticker serves as the part to show or hide and as the picture whose sprite the card
    // may replace.
    card.decorBackground = decor;
    card.decorText = Localized(Place(*decor.label));
}

Placed<Node> AddPromotionClock(Node& parent, UIIAPPackage& card) {
    const auto strip = Box(parent, "Promotion").Size(230, 52).Hidden();
    card.promotionNode = strip;
    card.promotionIcon = Picture(strip, {}, 48).Inside(kLeft);
    // The inset of 58 keeps the time clear of the icon, which is 48 wide at the left edge.
    card.promotionTime = CountdownOn(Heading(strip, {}, 38).Tint(kCherry).Fill({58, 0, 0, 0}).Align(kLeft));
    return strip;
}

void BuildOfferCard(Node& root) {
    auto& card = root.Add<UIIAPPackage>();
    // With this on, a stock of 0 would hide the whole card, and the "Sold out" overlay would not
    // be seen.
    card.hideWhenUnavailable = false;
    DressOfferCard(card);
}

/// Takes the name and the offers of the group that it is given.
class OfferGroupPopup : public GroupPopup<IAPPackageAsset, IAPPackageGroup> {
    void SetGroup(const IAPPackageGroup& group) override {
        // The group component sits on the scroll area's content, deep below the popup's node, so
        // it has to be searched for.
        GetNode().FindInChildren<UIIAPPackageGroup>(Search::All)->groupId = group.id;
        title->SetText(group.name);
    }
};

void BuildOfferGroupPopup(Node& root) {
    const auto panel = FeaturePopup<OfferGroupPopup>(root, "Offers", Flavor::Gold);

    const auto countdown = CountdownPill(panel).Width(380).Hidden();
    Node& cards = *ScrollArea(panel, 16).Size(kFeatureWidth, 1030)->content;
    auto& group = cards.Add<UIIAPPackageGroup>();
    group.refreshTime = countdown;
    group.statusSort = true;
    // The card is added inactive and has no package of its own, so it does not show as an empty
    // offer.
    Instantiate({"OfferCard", BuildOfferCard}, cards).SetActive(false);
}

void BuildOfferPopup(Node& root) {
    const auto panel = FeaturePopup(root, "Special Offer", Flavor::Gold);

    const auto body = Column(panel, 24);
    auto& card = body.Add<UIIAPPackage>();
    card.hideWhenUnavailable = false;
    // The event is raised only when the sale has gone through, so a refused purchase leaves the
    // popup open.
    card.onPerformPurchase.Add(&root.Require<BasePopup>(), &BasePopup::Hide);

    const auto stage = Well(body).Size(760, 400);
    Sunburst(stage, 390);
    card.icon = Icon(stage, "offer", 290);
    // The stickers get a box of their own, 460 wide in a stage of 760, which keeps them close to
    // the picture instead of out at the stage's corners.
    AddStickers(Box(stage).Size(460, 330), card);

    card.titleText = Localized(Heading(body, {}, 64));
    card.descriptionText = Localized(Text(body, {}));
    card.rewards = RewardRow(body, {.size = 180, .backing = Sprite("ui/card")});
    AddPromotionClock(body, card);
    card.oldPriceText = StruckPrice(body, 46);
    AddPurchaseButton(body, card);
}

}  // namespace

// Expects a node that carries the component already and fills in its parts. The positions are
// fixed for a height of 330, so a change to one part's size has to be checked against its
// neighbours.
void theme::DressOfferCard(UIIAPPackage& card) {
    Node& root = Place(card).Size(kFeatureWidth, 330);
    Card(root);

    const auto stage = Well(root).Size(220, 220).Inside(kTopLeft, 26, 32);
    card.icon = Picture(stage, {}, 170);
    AddStickers(stage, card);
    card.quantityText = Localized(Caption(root, {}, 30).Width(220).Inside(kBottomLeft, 26, 32), "TXT_STOCK_LEFT");

    // The texts start at 274, clear of the picture's stage, which ends at 26 + 220 = 246. The
    // title ends at 26 + 60 = 86, just where the description begins.
    card.titleText = Localized(Heading(root, {}, 50).Size(520, 60).Align(kLeft).Inside(kTopLeft, 274, 26));
    card.descriptionText = Localized(Caption(root, {}).Size(520, 44).Align(kLeft).Inside(kTopLeft, 274, 86));
    card.rewards = RewardRow(root, {.size = 100, .spacing = 2}).Inside(kBottomLeft, 266, 42);
    // The rewards reach up to 42 + 100 = 142 from the bottom, so at 146 the clock sits right above
    // them.
    AddPromotionClock(root, card).Inside(kBottomLeft, 274, 146);

    card.oldPriceText = StruckPrice(root, 38).At(kBottomRight, -128, 172);
    AddPurchaseButton(root, card).Size(210, 104).Inside(kBottomRight, 24, 38);

    // Added after the other parts so that it lies over them; the slab is partly transparent and
    // lets the card show through.
    const auto soldOut = Box(root, "SoldOut").Hidden();
    Slab(soldOut, Color::Hex(0xFFF4E2, 0.6f), 36).Fill({6, 6, 6, 20});
    Title(soldOut, "Sold out", 72, kCherry).Turned(8);
    card.outStockNode = soldOut;
}

Placed<UIIAPButton> theme::OfferButton(Node& parent, std::string name, IAPPackageId packageId) {
    const auto button = PlainButton(parent, std::move(name)).Size(kFeatureWidth, 160);
    Node& body = *button.body;
    ListRow(body);
    // The canvas group is added once, when the handler is made, and fades the row with everything
    // on it. The handler keeps a reference to it, so it must live as long as the body that both
    // belong to.
    button->onStateChanged.Add(body, [&fade = body.Add<CanvasGroup>()](ControlState state) {
        fade.alpha = state == ControlState::Disabled ? 0.45f : 1;
    });

    // Has to go on the button's own node, because `UIIAPButton` requires a `Button` there.
    auto& offer = button.Add<UIIAPButton>();
    offer.packageId = packageId;
    offer.titleText = Localized(Heading(body, {}, 46).Size(430, 56).Align(kLeft).Inside(kTopLeft, 32, 18));
    offer.descriptionText = Localized(Caption(body, {}).Size(430, 44).Align(kLeft).Inside(kTopLeft, 32, 76));
    offer.promotionPriceText = StruckPrice(body, 38).At(kRight, -290, 8);
    // The tag only looks like a button; a tap on it counts for the whole row.
    const auto tag = Surface(body, "ui/button_green").Size(190, 100).Inside(kRight, 24, 6);
    offer.priceText = Title(tag, {}, 48, EdgeOf(Flavor::Green)).At(0, 8);
    return Place(offer);
}

Placed<UIIAPPackageGroupRefreshTime> theme::NextDrawPill(Node& parent, IAPGroupId groupId) {
    auto& nextDraw = CountdownPill(parent).Width(380).Add<UIIAPPackageGroupRefreshTime>();
    nextDraw.groupId = groupId;
    return Place(nextDraw);
}

void ShowOfferGroup(IAPGroupId groupId) {
    BasePopup::ShowWithParams(kOfferGroupPopup, {static_cast<int>(groupId)});
}

void ShowOffer(IAPPackageId packageId) {
    PopupWindow& popup = *Popups::Ins().Create(kOfferPopup);
    // The id is set before the popup is queued, so that the card has it by its first frame, when
    // it looks up a fixed package.
    popup.GetNode().FindInChildren<UIIAPPackage>(Search::All)->packageId = packageId;
    Popups::Ins().Enqueue(popup);
}

void TriggeredOfferPresenter::OnIAPTrigger(IAPPackageId packageId) {
    const InStorePackagePtr package = UserStore::Ins().Find(packageId);
    // A trigger may name a package that is not held, not active or sold out, and then no popup is
    // queued.
    if (package && package->Available()) ShowOffer(packageId);
}

void RegisterOfferTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kOfferGroupPopup, BuildOfferGroupPopup);
    Templates::Ins().Add(TemplateKind::Popup, kOfferPopup, BuildOfferPopup);
}

}  // namespace pelora
