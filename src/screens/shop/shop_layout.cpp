/*
 * Lays out the shop, once as a popup and once as a page of the main screen. Both go through
 * FillShelves with their own width, from which the sizes of the tiles and packs follow. The free
 * gifts are wired to ShopGiftClaim and UIStatAdsReward, which show and hide their parts, and the
 * paid cards are made by the helpers of the offer layout. The coin packs and bundles come from
 * IAPPackageAsset by group, so new ones there need no change here.
 */
#include "screens/shop/shop_layout.h"

#include "ads/widgets/ads_layouts.h"
#include "board/state/user_property.h"
#include "screens/ads/vip_layout.h"
#include "screens/screen_locations.h"
#include "screens/shop/free_gifts.h"
#include "screens/shop/offer_layout.h"
#include "screens/shop/shop_popups.h"
#include "screens/shop/shop_widgets.h"
#include "ui/theme/localized.h"
#include "ui/theme/motions.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

constexpr float kGap = 16;

Node& SectionTitle(Node& shelves, std::string title, Flavor flavor) {
    return Ribbon(shelves, std::move(title), {480, 104}, flavor);
}

void AddDailyGift(Node& parent, float width, ShopGiftClaim& gifts) {
    // Hidden at first, until CheckCanClaim finds that the daily coins are waiting.
    Node& row = Surface(parent, "ui/card_gold").Named("dailyFreeCoinNode").Size(width, 190).Hidden();
    Sunburst(row, 170).At(kLeft, 112, 8);
    Breathe(Icon(row, "gift", 136).At(kLeft, 112, 8), 0.08f);
    Heading(row, "Daily gift", 54).Inside(kTopLeft, 216, 26);
    Heading(row, fmt::format("<sprite name=coin> {}", ShopGiftClaim::kCoins), 46).Inside(kBottomLeft, 216, 44);
    gifts.dailyFreeCoinBtn = TextButton(row, "dailyFreeCoinBtn", "Claim").Size(226, 108).Inside(kRight, 26, 6);
    gifts.dailyFreeCoinNode = row;
}

/// The parts of a tile that pays for an ad.
struct AdTile {
    // These are references to nodes in the tree, so the struct can be copied and dropped while the
    // nodes stay.
    Node& root;
    /// Holds the button and the count, and lies over the words that say that today's are gone.
    Node& offer;
    Node& gone;
    Placed<Image, Lettered> count;
};

AdTile AddAdTile(Node& row, std::string name, float width, Sprite picture, std::string amount) {
    Node& root = Card(row).Named(std::move(name)).Size(width, 230);
    Picture(root, std::move(picture), 150).At(kLeft, 100, 22);
    Number(root, std::move(amount), 54).At(kBottomLeft, 100, 62);

    Node& side = Box(root, "Side").Fill({190, 0, 20, 20});
    // The words are made before the offer, which therefore covers them. On the coin tile they are
    // never hidden: they come into view when the offer goes.
    Node& gone = Text(side, "More\ntomorrow", 32).Tint(kLatte).At(kBottom, 0, 72);
    Node& offer = Box(side, "Offer");
    return {root, offer, gone, Sticker(offer, {}, 160).At(kTop, 0, -48)};
}

void AddFreeGifts(Node& shelves, float width) {
    Node& title = SectionTitle(shelves, "Free gifts", Flavor::Blue);
    // The component sits on the title and switches the badge. On the badge itself it would be
    // disabled along with it and could not bring it back.
    title.Add<UIShopNode>().node = Badge(title).At(kTopRight, -56, -14);

    Node& section = Column(shelves, kGap).Named("FreeGifts");
    // For the same reason the claim sits on the section and not on the gift row, which it hides.
    auto& gifts = section.Add<ShopGiftClaim>();
    AddDailyGift(section, width, gifts);

    Node& row = Row(section, kGap);
    // Two tiles and one gap fill the width: 900 gives (900 - 16) / 2 = 442 for each tile, and 990
    // gives 487.
    const float tileWidth = (width - kGap) / 2;
    // The button takes what the picture's side leaves: 442 - 214 = 228 wide in the popup, 273 on
    // the page.
    const Vec2 button{tileWidth - 214, 108};

    const AdTile coins = AddAdTile(row, "AdCoins", tileWidth, "icons/coins_1", std::to_string(ShopGiftClaim::kCoins));
    // Only the offer is switched and not the whole tile, so the tile keeps its place in the row
    // once the count is used up.
    gifts.adsFreeNode = coins.offer;
    gifts.amountShopLeftTxt = coins.count.label;
    gifts.adsFreeCoinBtn =
        CustomRewardAdButton(coins.offer, "adsFreeCoinBtn", "Free").Size(button.x, button.y).Inside(kBottom, 0, 16);
    gifts.adsFreeCoinBtn->action = "shop_coins";

    const AdTile hammer = AddAdTile(row, "AdPack", tileWidth, "boosters/hammer", "x1");
    auto& pack = hammer.root.Add<UIStatAdsReward>(UIStatAdsReward::Kind::Shop);
    // The pack's amount stays at its default of 1, which the "x1" on the tile has to match.
    pack.statIds = {UserProperty::kBoosterHammer};
    pack.AdsReadyNode = hammer.offer;
    pack.AdsNotReadyNode = hammer.gone;
    pack.amountFrame = hammer.count;
    pack.amountShopLeftTxt = hammer.count.label;
    pack.uIRewardAdsButton = RewardAdButton(hammer.offer, "adsPackBtn").Size(button.x, button.y).Inside(kBottom, 0, 16);
    pack.uIRewardAdsButton->action = "shop_pack";
    // The capture binds to the node itself and not to the local tile struct, which is gone when
    // this function returns. The coin tile needs no such handler for its sound, as PayCoins plays
    // one.
    pack.uIRewardAdsButton->onAdsRewarded.Add(pack, [&tile = hammer.root] { Celebrate(tile); });
}

void BuildCoinAmount(Node& root) {
    root.Add<UIReward>().amountText = Number(root, {}, 62);
}

void AddCoinPack(Node& grid, const IAPPackage& package, float width) {
    // The package's name goes into the names of the node and its button, so tiles can be told
    // apart by it.
    Node& root = Card(grid).Named(package.name);
    UIIAPPackage& card = OfferOn(root, package.id);
    Picture(root, "ui/glow", 280).Tint(kGold).At(kTop, 0, -136);
    card.icon = Picture(root, {}, 210).At(kTop, 0, -130);

    Node& amount = Box(root, "Amount").Size(width, 70).At(kTop, 0, -238);
    // The amount comes from a template with a single UIReward, and is stretched over the box that
    // also holds the reward detail.
    Instantiate({"CoinAmount", BuildCoinAmount}, amount).Stretch();
    card.rewards = amount.Add<UIRewardDetail>();
    BuyButton(root, fmt::format("buy{}Btn", package.name), card).Size(width - 48, 100).Inside(kBottom, 0, 34);

    // Made last, so that it lies over the picture and the glow.
    const auto sticker = Sticker(root, {}, 210).At(kTop, 0, -12).Hidden();
    card.decorNode = sticker;
    card.decorText = Localized(Place(*sticker.label));
}

void AddNoAdsCard(Node& shelves, float width) {
    Node& holder = Column(shelves);
    holder.Add<CheckVipPackage>();
    Node& root = BundleCard(holder, "NoAds", Offers::kNoAds, width, "ui/card_gold");
    // Its one reward is better told than pictured.
    Node& rewards = std::exchange(root.Require<UIIAPPackage>().rewards, nullptr)->GetNode();
    Heading(*rewards.Parent(), "No banner, no ads between moves", 38).Fill(20);
}

/// All that the shop has, in a column that scrolls.
void FillShelves(Node& shelves, float width) {
    Spacer(shelves, 30);
    BundleCard(shelves, "StarterPack", Offers::kStarterPack, width, "ui/card_gold");
    AddFreeGifts(shelves, width);

    SectionTitle(shelves, "Coins", Flavor::Gold);
    // Three packs and two gaps fill the width: (900 - 32) / 3 is about 289.
    const float packWidth = (width - 2 * kGap) / 3;
    Node& packs = theme::Tiles(shelves, 3, {packWidth, 416}, kGap);
    // An empty group adds no tiles, and the title above stays.
    for (const IAPPackage* pack : IAPPackageAsset::Ins().FindByGroup(Offers::kCoinPacks))
        AddCoinPack(packs, *pack, packWidth);

    SectionTitle(shelves, "Bundles", Flavor::Strawberry);
    AddNoAdsCard(shelves, width);
    for (const IAPPackage* bundle : IAPPackageAsset::Ins().FindByGroup(Offers::kBundles)) {
        BundleCard(shelves, bundle->name, bundle->id, width);
    }
    Text(Surface(shelves, "ui/toast").Size(width, 96), "Prices are for show: this game takes no payments.", 32)
        .Tint(kCream);
    Spacer(shelves, 24);
}

void BuildStorePopup(Node& root) {
    constexpr float kWidth = 900;
    // The frame is 1028 wide, which leaves 64 on either side of the shelves.
    const auto panel = PopupFrame(root, "Shop", {.width = kWidth + 128, .ribbon = Flavor::Gold});
    root.Add<StorePopup>().listCloseButton = {panel.closeButton};
    ScreenLocations::Mark(root, ScreenLocations::kShop);
    // The scroll area is 24 wider than the shelves, so cards of the full width do not touch its
    // edges.
    FillShelves(*ScrollArea(panel, kGap).Size(kWidth + 24, 1290)->content, kWidth);
}

}  // namespace

void RegisterStorePopup() {
    Templates::Ins().Add(TemplateKind::Popup, StorePopup::kName, BuildStorePopup);
}

void AddShopShelves(Node& body) {
    FillShelves(*PageScrollArea(body, kGap)->content, 990);
    // The shelves slide away under a rail.
    Surface(body, "ui/row").Tint(kWood).Size(kScreenSize.x + 160, 64).At(kTop, 0, 14)->patternScale = 0.5f;
}

}  // namespace pelora
