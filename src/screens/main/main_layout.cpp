/*
 * Builds the node tree of the main screen and wires it to the classes that run it. BuildMainView
 * lays the scenery first, then a pager with the shop, home and collection pages, and the top bar
 * last. UIMainView and MainPageHandler are added before the pages, because the functions that
 * build these store their buttons, coin icons and shine in the handles of those two. What happens
 * on a tap or a change of page is left to them.
 */
#include "board/effects/anim_custom_config.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/screens/view.h"
#include "screens/ads/vip_layout.h"
#include "screens/collection/collection_layout.h"
#include "screens/ingame/level_bar.h"
#include "screens/main/main_page_handler.h"
#include "screens/main/main_view.h"
#include "screens/screen_events.h"
#include "screens/screen_layouts.h"
#include "screens/screen_locations.h"
#include "screens/shop/offer_layout.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_widgets.h"
#include "screens/tasks/tasks_layout.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;

// Colours the root behind the content, and so shows wherever the scenery does not reach.
constexpr Color kSkirting = Color::Hex(0xAE6F38);
/// The rim of the donut box's label, which its lettering matches.
constexpr Color kBoxLabel = Color::Hex(0xDE4579);
constexpr float kHeaderHeight = 290;

/// Scenery stands on the bottom of the content: what the banner takes is lost from the awning at its top.
Placed<Image> Scenery(Node& content, Sprite picture) {
    return Surface(content, std::move(picture)).Size(kScreenSize.x, kScreenSize.y).Inside(kBottom);
}

// Puts a coin counter in the top left corner, at the same place on the shop page, the collection
// page and the top bar, so that it seems to stay put when one takes over from another. The add
// button may be missing, hence the test. The caller needs the returned icon as the target for
// flying coins.
Placed<UICurrency, CounterPieces> Purse(Node& parent, UIMainView& buttons, std::string addButtonName) {
    const auto counter = CoinCounter(parent, std::move(addButtonName)).Inside(kTopLeft, 52, 36);
    if (counter.addButton) counter.addButton->onClick.Add(&buttons, &UIMainView::OnAddCoinBtnClick);
    return counter;
}

/// The room between a page's title and the tab bar.
Node& PageBody(Node& page, std::string title, Flavor flavor) {
    // The body reaches 20 into the height of the tab bar, so no gap opens between the two.
    Node& body = Box(page, "Body").Fill({0, kHeaderHeight, 0, kPagerBarHeight - 20});
    Ribbon(page, std::move(title), {640, 150}, flavor).At(kTop, 0, -210);
    return body;
}

void AddShopPage(UIPages& pager, UIMainView& buttons) {
    const auto page = PagerPage(pager, UITabDefine::kShop, "Shop", "shop");
    ScreenLocations::Mark(page, ScreenLocations::kShop);
    Node& tab = page.tab->button->GetNode();
    // The badge hangs on the tab's button and not on the page, so it does not depend on the shop
    // page being in view.
    tab.Add<UIShopNode>().node = Badge(tab).At(kTop, 76, -30);
    AddShopShelves(PageBody(page, "Shop", Flavor::Gold));
    StatCounter(page, UserProperty::kSkipits, "skip_ticket").Width(220).Inside(kTopRight, 40, 36);
    // MainPageHandler sends coins to this icon while the shop is the page at rest.
    buttons.mainPageHandler->shopCoinTransform = Purse(page, buttons, {}).icon->GetNode();
}

/// A round button with a caption, in a column at the side of the home page.
PlacedButton SideButton(Node& column, std::string name, std::string_view icon, std::string caption, Flavor flavor) {
    const auto button = RoundButton(column, std::move(name), icon, flavor).Size(152);
    button.icon->GetNode().SetLocalScale(1.25f);
    // A halo and a rim lift it off the busy wall.
    Picture(*button.body, "ui/circle", 172).GetNode().SetAsFirstSibling();
    // Moved to the front of the list after the circle, so it ends up behind it. From back to front
    // come the glow of 300, the circle of 172 and the button of 152, which leaves a rim of 10 all
    // round.
    Picture(*button.body, "ui/glow", 300).Tint(kCocoa).GetNode().SetAsFirstSibling();
    const auto plate = Surface(*button.body, "ui/toast").Size(168, 58).At(kBottom, 0, -6);
    plate->patternScale = 0.6f;
    Heading(plate, std::move(caption), 36).Tint(kWhite).Fill({10, 0, 10, 8});
    return button;
}

void AddSideButtons(Node& page, UIMainView& buttons) {
    const auto column = [&page](Vec2 corner, float x) -> Node& {
        Node& node = Column(page, 66).At(corner, x, 1540);
        // Pins the column by its top, so that a change in its height shows at the lower end.
        node.SetPivot(kTop);
        return node;
    };
    // The two columns mirror each other, 104 in from their edges. Half a button is 76, which
    // leaves 28 to the edge of the page.
    Node& left = column(kBottomLeft, 104);
    const auto tasks = SideButton(left, "dailyTaskBtn", "tasks", "Tasks", Flavor::Blue);
    DressDailyTaskButton(tasks);
    buttons.dailyTaskBtn = tasks;
    buttons.noAdsBtn = SideButton(left, "noAdsBtn", "no_ads", "No Ads", Flavor::Cream);
    buttons.noAdsBtn->GetNode().Add<CheckVipPackage>();

    Node& right = column(kBottomRight, -104);
    buttons.starterPackBtn = SideButton(right, "starterPackBtn", "starter_pack", "Starter", Flavor::Strawberry);
    OfferOn(buttons.starterPackBtn->GetNode(), Offers::kStarterPack);
    buttons.specialOfferBtn = SideButton(right, "specialOfferBtn", "chest", "Offer", Flavor::Gold);
    OfferOn(buttons.specialOfferBtn->GetNode(), Offers::kSpecialOffer);
}

void AddHomePage(UIPages& pager, UIMainView& buttons) {
    Node& page = PagerPage(pager, UITabDefine::kHome, "Home", "home");
    ScreenLocations::Mark(page, ScreenLocations::kHome);
    // The player may leave this page open for long, so its sparkles come to rest with everything else on it.
    ParticleStyle& sparkles = Twinkles(page, {700, 300}).At(kBottom, 0, 870).GetNode().Require<ParticleEmitter>().style;
    sparkles.loop = false;
    sparkles.duration = 5;
    Bob(Picture(page, "scenes/logo").Named("Logo").Size(640, 400).At(kBottom, 0, 1410), 18);

    // The label of the scene's donut box, where it is in the scene.
    const auto boxLabel = Surface(page, "scenes/box_label").Named("BoxLabel").Size(404, 126).At(kBottom, 0, 1098);
    const auto mapName = Heading(boxLabel, {}, 64).Named("MapName").Tint(kBoxLabel).Fill({36, 10, 36, 18});
    // The component writes into the label of its own node, and follows the index of the current
    // map.
    mapName.Add<UIMapNameText>().mapNameText = mapName;

    AddSideButtons(page, buttons);

    const auto stage = Surface(page, "ui/toast").Named("Stage").Size(420, 96).At(kBottom, 0, 545);
    // These words stay if UICurrentStageText finds no last level for the map. Otherwise it
    // replaces them with the stage numbers, which keep the gold tint, while its markup turns the
    // word before them white.
    const auto stageText = Heading(stage, "All stages cleared!", 52).Tint(kGold).Fill({30, 6, 30, 16});
    stageText.Add<UICurrentStageText>().stageText = stageText;

    const auto play = IconButton(page, "playBtn", "play", "Play", Flavor::Green).Size(620, 200).At(kBottom, 0, 372);
    Breathe(play);
    buttons.playBtn = play;
    // Kept by the page handler, which hides the glint when a page is about to change and shows it
    // again afterwards.
    buttons.mainPageHandler->uIShiny = Glint(*play.body).Fill({44, 10, 44, 44});
}

void AddCollectionPage(UIPages& pager, UIMainView& buttons) {
    const auto page = PagerPage(pager, UITabDefine::kCollection, "Donuts", "collection");
    ScreenLocations::Mark(page, ScreenLocations::kCollection);
    CollectionBadge(page.tab->GetNode()).At(kTop, 64, -36);
    CollectionList(PageBody(page, "Collection", Flavor::Strawberry), {460, 400});
    buttons.mainPageHandler->collectionCoinTransform = Purse(page, buttons, "addCoinBtn").icon->GetNode();
}

void AddTopBar(Node& content, UIMainView& buttons) {
    MainPageHandler& pages = *buttons.mainPageHandler;
    // MainPageHandler hides this node on the shop and collection pages, which have a purse of
    // their own. Without that, two counters would lie on top of each other.
    pages.TopBarNode = Box(content, "TopBar");
    const auto purse = Purse(*pages.TopBarNode, buttons, "addCoinBtn");
    buttons.settingsBtn = RoundButton(*pages.TopBarNode, "settingsBtn", "settings").Size(116).Inside(kTopRight, 28, 20);
    pages.homeCoinTransform = purse.icon->GetNode();
    // MainPageHandler::OnCreate reads the target of this config as its fallback, so the handle has
    // to be set before that runs.
    pages.animConfig = CoinFlight<AnimCustomConfig>(content, purse)->animConfig;
}

}  // namespace

void BuildMainView(Node& root) {
    root.Add<Canvas>();
    auto& screen = root.Add<View>();
    screen.showOn = {ScreenEvents::kGoToMain, ScreenEvents::kBackToMain};
    screen.hideOn = {ScreenEvents::kGoToIngame};
    root.Add<Image>(kSkirting);

    Node& content = AddViewContent(root);
    auto& view = root.Add<MainView>();
    Scenery(content, "scenes/bakery");
    // Both pictures lie over the bakery and cover it when active. MainView::OnCreate already
    // switches them, so their handles have to be set by then.
    view.ShopBG = Scenery(content, "scenes/shop");
    view.CollectionBG = Scenery(content, "scenes/collection");

    const auto pager = Pager(content);
    // Counts from 0 in the order in which the pages are added below: shop 0, home 1, collection 2.
    // A change to that order needs a change here.
    pager->defaultIndex = 1;
    pager->scrollDuration = 0.3f;
    auto& buttons = root.Add<UIMainView>();
    // Has to come before the pages, as they write through this handle while they are built.
    buttons.mainPageHandler = pager.Add<MainPageHandler>();
    buttons.mainPageHandler->uiPage = pager;

    AddShopPage(pager, buttons);
    AddHomePage(pager, buttons);
    AddCollectionPage(pager, buttons);
    // Comes after the pager, so that the bar lies above the pages.
    AddTopBar(content, buttons);
}

}  // namespace pelora
