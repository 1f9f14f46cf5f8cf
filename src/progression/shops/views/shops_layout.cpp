/*
 * Builds the popup of a currency shop and dresses the cells in it. `RegisterShopTemplates` makes
 * the popup known under the name that `ShowCurrencyShop` asks for. `BuildShopPopup` wires the
 * parts without knowing the shop; `SetGroup` hands the shop's id to the `UIShop` on the grid,
 * which fills it with items. `DressShopCell` and `PriceOn` can be used by other layouts too.
 */
#include "progression/shops/views/shops_layout.h"

#include <algorithm>

#include "definitions/game/game_definition_asset.h"
#include "definitions/game/game_sounds.h"
#include "engine/audio/audio.h"
#include "progression/feature_layout.h"
#include "progression/shops/views/ui_shop.h"
#include "ui/theme/localized.h"
#include "ui/widgets.h"

namespace pelora {

using namespace theme;

namespace {

constexpr Vec2 kCellSize{260, 390};
constexpr int kColumns = 3;

/// A cell that also says how much of a limited stock is left.
class ShopCard : public UIShopItem {
public:
    void UpdateUI() override {
        UIShopItem::UpdateUI();
        const int left = ShopItem()->Quantity();
        // Hides the line for sold-out stock, 0, and for unlimited stock, -1.
        stockText->GetNode().SetActive(left > 0);
        stockText->SetParameter("count", std::to_string(left));
    }

    Handle<LocalizedLabel> stockText;
};

void BuildShopCard(Node& root) {
    auto& card = root.Add<ShopCard>();
    DressShopCell(card);
    card.stockText = Caption(root, {}, 28).Size(220, 36).At(0, -56).Add<LocalizedLabel>("TXT_STOCK_LEFT");
}

/// Names the popup after the shop that it is given, and makes room for what that may offer.
class CurrencyShopPopup : public GroupPopup<ShopAsset, ShopDetail> {
public:
    void SetGroup(const ShopDetail& shop) override {
        // `UIShop` subscribes with this id once, on its first frame, so it must be set by then.
        view->shopId = shop.id;
        restock->SetActive(shop.refreshConfig.enabled);
        title->SetText(shop.displayName);

        const ShopRotateConfig& rotation = shop.refreshConfig;
        // Only a rotating list shop with a limit is measured by `maxSlot`; the others go by the
        // number of their configured entries.
        const bool limited = rotation.enabled && rotation.maxSlot > 0 && shop.type == ShopType::List;
        const int offers = limited ? rotation.maxSlot : std::ssize(ShopAsset::Ins().FindByGroup(shop.id));
        // The cast keeps the fraction: 5 offers in 3 columns give 1.67, so 2 rows, and 2 * 410 -
        // 16 = 804. Nine give 3 rows, cut to 2.7, so 1091, and the rest has to be scrolled to. No
        // offers still get one row, 394.
        const float rows = std::clamp(std::ceil(static_cast<float>(offers) / kColumns), 1.0f, 2.7f);
        Place(*shelves).Height(rows * (kCellSize.y + 20) - 16);
    }

    Handle<UIShop> view;
    Handle<Node> shelves;
    Handle<Node> restock;
};

void BuildShopPopup(Node& root) {
    const auto panel = FeaturePopup<CurrencyShopPopup>(root, "Shop", Flavor::Gold);
    auto& popup = root.Require<CurrencyShopPopup>();

    const auto purse = Row(panel, 56);
    CoinCounter(purse);
    CurrencyCounter(purse, CurrencyDefinition::kCash);

    const auto shelves = ScrollArea(panel).Size(kFeatureWidth, kCellSize.y);
    popup.shelves = shelves;
    const auto grid = Tiles(*shelves->content, kColumns, kCellSize);
    // Stays inactive in the grid, whose node `UIShop` hands to its item container.
    Instantiate({"ShopCard", BuildShopCard}, grid).SetActive(false);
    popup.view = grid.Add<UIShop>();
    // Raised at the end of a sale, so a click that only selects a cell does not play the coin.
    popup.view->onBuyShopItem.Add(popup, [](UIShopItem&) { Audio::Ins().Play("Sfx", SFXDefine::kCoin); });

    // Hidden until `SetGroup` finds that the shop rotates.
    const auto restock = Row(panel, 48).Hidden();
    Heading(restock, "Fresh stock in", 44);
    popup.restock = restock;
    popup.view->refreshTime = CountdownPill(restock);
}

}  // namespace

UIPrice& theme::PriceOn(const PlacedButton& button) {
    auto& price = button.Add<UIPrice>();
    price.icon = button.icon;
    price.priceText = Localized(Place(*button.label));
    // Pale, because plain red is lost on the grey of a button that cannot be pressed.
    price.cantPayColor = Color::Hex(0xFFB4B4);
    return price;
}

void theme::DressShopCell(UIShopItem& cell) {
    Node& root = Place(cell).Size(kCellSize.x, kCellSize.y);
    Card(root);
    cell.nameText = Localized(Heading(root, {}, 38).Size(224, 50).Inside(kTop, 0, 16));
    Picture(root, "ui/glow", 230).Tint(kGold).At(0, 48);
    cell.icon = Icon(root, "gift", 150).At(0, 50);
    // Has the place and size of the icon, so that an item's own view fills the same spot.
    cell.prefabContainer = Box(root, "PrefabContainer").Size(150).At(0, 50);
    cell.valueText = Number(root, {}, 48).Size(210, 60).Align(kRight).At(-6, -10);
    cell.alwaysShowValue = false;

    const auto buy = PriceButton(root, "buyBtn", {}).Size(224, 88).Inside(kBottom, 0, 30);
    cell.button = buy;
    cell.price = PriceOn(buy);

    cell.outStockNode = Box(root, "SoldOut").Hidden();
    Slab(*cell.outStockNode, Color::Hex(0xFFFBF2, 0.6f)).Fill({8, 66, 8, 126});
    Sticker(*cell.outStockNode, "Sold out", 220).At(0, 44).Turned(10);
}

void ShowCurrencyShop(ShopId shopId) {
    BasePopup::ShowWithParams(kCurrencyShopPopup, {static_cast<int>(shopId)});
}

void RegisterShopTemplates() {
    Templates::Ins().Add(TemplateKind::Popup, kCurrencyShopPopup, BuildShopPopup);
}

}  // namespace pelora
