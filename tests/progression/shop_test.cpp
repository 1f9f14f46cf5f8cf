/*
 * Tests shops from the drawn selection to the sale, through both the UserShop data and the UIShop
 * cells. A test may put changes in edit, which is applied to the definitions at each start, so a
 * Restart or SwitchDevice must follow before they count. LogIn then caches the server times and
 * waits for the market's first draw, while the pantry can be shown and bought from without it.
 * Sales go through clicks on cells, and crashes, restarts and a second device show what was kept.
 * ConnectedShopTest runs the same fixture with the connected profile.
 */
#include "definitions/layers/layer_asset.h"
#include "engine/graphics/canvas.h"
#include "foundation/helpers/list_ext.h"
#include "progression/shops/user_shop.h"
#include "progression/shops/views/shops_layout.h"
#include "progression/shops/views/ui_shop.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace showcase;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

// Requires that the player holds the shop, since the result of Find is dereferenced unchecked; a
// test for a missing shop calls Find itself.
Shop& Held(int shopId) {
    return *UserShop::Ins().Find(shopId);
}

std::vector<int> OffersOf(int shopId) {
    std::vector<int> ids;
    for (const ShopItemPtr& item : UserShop::Ins().FindShopItems(shopId)) ids.push_back(item->detailId);
    return ids;
}

ShopDetail& MarketDetail() {
    return *FindById(ShopAsset::Ins().groups, kMarket);
}

// Gives the live definition, so a write through it counts at once for later draws, but a restart
// brings the definitions back without it unless edit repeats it.
ShopItemDetail& Entry(int id) {
    return *FindById(ShopAsset::Ins().datas, id);
}

class ShopTest : public PlayerTest {
protected:
    using PlayerTest::PlayerTest;

    void PrepareWorld() override { Content::Ins().AddPack(Folder()); }
    void EditDefinitions() override { edit(); }
    void CreateUpdaters() override { UserShop::Ins().CreateRemoteUpdater(); }

    // The times are cached before UpdateLogin starts the refresh. A failed ASSERT here leaves this
    // helper alone, and the calling test runs on.
    void LogIn() {
        Await(SynchronizableTime::CacheTimes(UserData::UserId()));
        UserShop::Ins().UpdateLogin();
        ASSERT_TRUE(RunUntil([] { return !Held(kMarket).Refreshing(); }));
    }

    // Passing true draws even when the timer is not due, as right after LogIn, when about four
    // hours remain.
    std::vector<int> Rotate() {
        Await(Held(kMarket).DoRefreshAsync(true));
        return OffersOf(kMarket);
    }

    // The shop id is set while the screen is being built, and two frames run before the view is
    // returned, so callers can use its cells at once.
    UIShop& Show(int shopId) {
        const Template cell{"Cell", [](Node& root) { theme::DressShopCell(root.Add<UIShopItem>()); }};
        Node& screen = Instantiate({"Shop", [&](Node& root) {
                                        root.Add<Canvas>();
                                        root.Add<UIShop>().shopId = shopId;
                                        Instantiate(cell, root);
                                    }});
        RunFrames(2);
        return screen.Require<UIShop>();
    }

    std::function<void()> edit = [] {};
};

// The first offer is one of 5101 and 5102, and the others come from 5103 up.
TEST_F(ShopTest, DrawsItsSelectionByTheRulesOfItsType) {
    LogIn();
    const std::vector<int> offers = OffersOf(kMarket);
    ASSERT_THAT(offers, SizeIs(6));
    EXPECT_THAT(offers.front(), AnyOf(5101, 5102));
    EXPECT_THAT(std::vector(offers.begin() + 1, offers.end()), Each(Ge(5103)));
    EXPECT_NEAR(Held(kMarket).LastSeconds(), 4 * 3600, 1);

    // A limit of 20 gives 8 offers, which fits one of the first two entries plus the seven from
    // 5103 up; a limit of 0 gives all 9 entries.
    for (const auto [maxSlot, count] : {std::pair(1, 1), {20, 8}, {0, 9}}) {
        MarketDetail().refreshConfig.maxSlot = maxSlot;
        EXPECT_THAT(Rotate(), SizeIs(count)) << maxSlot;
    }

    // A Slot shop offers one entry for each slot. Slot 2 comes first because 5101 is listed first,
    // so the order follows the entries and not the slot numbers. The limit is still 0 from the
    // loop above.
    MarketDetail().type = ShopType::Slot;
    Entry(5101).slot = Entry(5103).slot = 2;
    Entry(5102).slot = 1;
    EXPECT_THAT(Rotate(), ElementsAre(AnyOf(5101, 5103), 5102, Ge(5104)));
}

TEST_F(ShopTest, KeepsALayersEntriesAcrossARestartAndFallsBackWhenTheLayerHasGone) {
    // Builds a layer in which the market sells 5103 alone, for 7, and makes it active.
    edit = [] {
        ShopAsset::Ins().layerEnabled = MarketDetail().layerEnabled = true;
        ShopAsset::Ins().layerGroupId = kLevelStat;
        LayerAsset::Ins().CreateGroup(UserPropertyAsset::Ins().FindStat(kLevelStat));
        LayerDetail layer(77, "Regulars");
        layer.groupId = kLevelStat;
        layer.shops.emplace_back(MarketDetail(), std::vector<const ShopItemDetail*>{&Entry(5103)});
        layer.shops[0].shopItems[0].price.value = 7;
        LayerAsset::Ins().Add(layer);
        LayerHelper::UpdateActiveLayer(kLevelStat, 1);
    };
    Restart();
    LogIn();
    EXPECT_THAT(OffersOf(kMarket), ElementsAre(5103));
    Restart();
    EXPECT_EQ(Held(kMarket).FindShopItem(5103)->Price().value, 7);

    // Replacing edit drops the layer at the next start. The player still holds 5103, now priced by
    // the plain definition at 120, and the pantry is gone from the data too.
    edit = [] { ShopAsset::Ins().RemoveShop(*ShopAsset::Ins().FindShop(kPantry)); };
    Restart();
    EXPECT_EQ(Held(kMarket).FindShopItem(5103)->Price().value, 120);
    EXPECT_EQ(UserShop::Ins().Find(kPantry), nullptr);
}

// The last cell is clicked first because the chest has a stock of one: once sold it leaves the
// list and the other cells move up.
TEST_F(ShopTest, SellsEachKindOfContentAndLosesNothingToACrash) {
    UIShop& view = Show(kPantry);
    int updates = 0;
    UserShop::Ins().OnShopItemUpdated.Add(*this, [&](Shop&, ShopItem&) { ++updates; });
    view.UIShopItems()[2]->button->Click();
    view.UIShopItems()[0]->button->Click();
    EXPECT_EQ(view.UIShopItems()[0]->ShopItem()->DetailId(), kLooseFlour) << "the sold-out chest leaves the list";
    view.UIShopItems()[0]->button->Click();
    EXPECT_EQ(updates, 2) << "an unlimited item has no stock to tell of";

    CrashAndRestart();
    // The cash roll costs 500, the chest costs 300 and gives back 2 * 250, and the loose flour
    // costs 30, so 670 coins remain.
    EXPECT_EQ(Coins(), 1000 - 500 - 300 + 2 * 250 - 30);
    EXPECT_EQ(UserCurrency::Get(CurrencyDefinition::kCash)->Value(), 5);
    EXPECT_EQ(UserInventory::Find(kFlour)->Amount(), 2 * 2 + 1);
    EXPECT_THAT(OffersOf(kPantry), ElementsAre(kLooseFlour, kCashRoll));
    EXPECT_EQ(Held(kPantry).FindShopItem(kCashRoll)->Quantity(), 1);
}

// The state read back joins coins, cash and stock. A purchase takes coins from 1000 to 500 and
// stock from 2 to 1, and a mix of old and new values must not appear. The view is declared outside
// because one lambda sets it and the next clicks through it.
TEST_F(ShopTest, AKillKeepsAPaymentWithTheStockAndWhatItBoughtOrNone) {
    UIShop* view = nullptr;
    ExpectWholeOrNothing(
        {"a cash roll", [&] { view = &Show(kPantry); }, [&] { view->UIShopItems()[2]->button->Click(); },
         [] {
             return std::vector<double>{Coins(), UserCurrency::Get(CurrencyDefinition::kCash)->Value(),
                                        static_cast<double>(Held(kPantry).FindShopItem(kCashRoll)->Quantity())};
         }});
}

TEST_F(ShopTest, ACellFollowsThePlayersMoneyAndOnlySelectsWhatCannotBePaid) {
    UIShop& view = Show(kPantry);
    UIShopItem& cell = *view.UIShopItems()[2];
    int selections = 0;
    view.onShopItemSelected.Add(*this, [&](UIShopItem&) { ++selections; });

    // Leaves 1000 - 501 = 499 coins, one short of the price. The cell must notice by itself, as
    // UpdateUI has not been called.
    UserCurrency::Get(CurrencyDefinition::kCoin)->AddValue(-501);
    EXPECT_FALSE(cell.button->Interactable());
    EXPECT_EQ(cell.price->priceText->color, cell.price->cantPayColor);
    // Makes the unpayable cell clickable again, but the click only reports a selection and takes
    // no coins.
    cell.selectable = true;
    cell.UpdateUI();
    cell.button->Click();
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Coins(), 499);

    // A price set by hand lasts until UpdateUI reads the item's own price again.
    cell.price->SetPriceValue(0);
    EXPECT_EQ(cell.price->priceText->Text(), "Free");
    EXPECT_FALSE(cell.price->icon->GetNode().ActiveSelf());
    cell.UpdateUI();
    EXPECT_EQ(cell.price->priceText->Text(), "500");
}

// With replacePrefab set, the chest's entry gets its GoldCell while the others keep the common
// cell. When the chest sells out, its cell goes with it.
TEST_F(ShopTest, AnEntrysOwnCellAndAnItemsOwnViewGoToThatEntryAlone) {
    Templates::Ins().Add(TemplateKind::Piece, "GoldCell",
                         [](Node& root) { theme::DressShopCell(root.Add<UIShopItem>()); });
    Templates::Ins().Add(TemplateKind::Piece, "Sack", [](Node&) {});
    FindById(ShopAsset::Ins().groups, kPantry)->replacePrefab = true;
    Entry(kStarterChest).prefab = {"GoldCell"};
    ItemAsset::Ins().definitions.front().uiPrefab = {"Sack"};
    UIShop& view = Show(kPantry);
    const auto cells = [&] {
        const auto name = [](UIShopItem* cell) { return cell->GetNode().Name(); };
        return ListExt::Map(view.GetNode().FindAllInChildren<UIShopItem>(), name);
    };
    EXPECT_THAT(cells(), ElementsAre("GoldCell", "Cell", "Cell"));

    view.UIShopItems()[0]->button->Click();
    RunFrames(2);
    EXPECT_THAT(cells(), ElementsAre("Cell", "Cell"));
    UIShopItem& flour = *view.UIShopItems()[0];
    // A further update must not add a second Sack to the container.
    flour.UpdateUI();
    EXPECT_EQ(flour.prefabContainer->ChildCount(), 1);
    EXPECT_FALSE(flour.icon->GetNode().ActiveSelf());

    // A cell can be given another item: the Sack then leaves and the plain icon returns. A frame
    // runs before the children are counted.
    flour.SetData(Held(kPantry).FindShopItem(kCashRoll));
    RunFrames(1);
    EXPECT_EQ(flour.prefabContainer->ChildCount(), 0);
    EXPECT_TRUE(flour.icon->GetNode().ActiveSelf());
}

TEST_F(ShopTest, TakesNothingForContentOrInACurrencyThatDoesNotExist) {
    // Spoils each entry in one way: the chest's content, the flour's type and the cash roll's
    // currency.
    edit = [] {
        Entry(kStarterChest).contentId = 1;
        Entry(kLooseFlour).type = ShopItemType::Random;
        Entry(kCashRoll).price.currencyId = kNoId;
    };
    SwitchDevice("tablet");
    UIShop& view = Show(kPantry);
    // Calls the handler directly, so the state of the buttons cannot stop a sale. The indexes stay
    // valid because no entry sells out.
    for (int i = 0; i < 3; ++i) view.OnShopItemClicked(*view.UIShopItems()[i]);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(UserInventory::Find(kFlour)->Amount(), 0);
    EXPECT_EQ(Held(kPantry).FindShopItem(kStarterChest)->Quantity(), 1);
    EXPECT_EQ(Held(kPantry).FindShopItem(kCashRoll)->Quantity(), 2);
    EXPECT_TRUE(Logged("cannot be sold"));
}

class ConnectedShopTest : public ShopTest {
protected:
    ConnectedShopTest() : ShopTest(kConnected) {}
};

TEST_F(ConnectedShopTest, AnotherDeviceFindsTheSameSelectionAndStock) {
    // A limit of 0 puts all nine entries on offer, so 5101 and 5108 are certain to be there; the
    // sold-out 5101 then leaves eight.
    edit = [] {
        MarketDetail().removeItemOutStock = true;
        MarketDetail().refreshConfig.maxSlot = 0;
    };
    Restart();
    LogIn();
    Held(kMarket).FindShopItem(5101)->AddQuantity(-1);
    Held(kMarket).FindShopItem(5108)->AddQuantity(-2);
    Held(kPantry).FindShopItem(kStarterChest)->AddQuantity(-1);
    const int drawn = Held(kMarket).FindShopItem(5108)->ContentId();
    // Sends the changes to the cloud before the other device reads them; 5108 must arrive there
    // with 5 - 2 = 3 in stock and the content already drawn for it.
    Flush();

    SwitchDevice("tablet");
    LogIn();
    EXPECT_THAT(OffersOf(kMarket), SizeIs(8));
    EXPECT_EQ(Held(kMarket).FindShopItem(5101), nullptr);
    EXPECT_EQ(Held(kMarket).FindShopItem(5108)->Quantity(), 3);
    EXPECT_EQ(Held(kMarket).FindShopItem(5108)->ContentId(), drawn);
    EXPECT_THAT(OffersOf(kPantry), ElementsAre(kLooseFlour, kCashRoll));
}

// The server's timer moves only once the device holds what it has changed, and the rotation that the move agrees is
// kept on the device at the end of its frame: a kill a second later never finds the old selection there, whose time
// the server has moved on.
TEST_F(ConnectedShopTest, ARotationOutlivesAKillASecondLater) {
    LogIn();
    // Each round draws anew and checks twice: first the device's own data, then the state after
    // the document is read and the player logs in, which must not cause another draw.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::vector<int> rotated = Rotate();
        const DateTime due = Held(kMarket).refreshTime.LocalTime();
        RunSeconds(1);
        // What the device itself holds, before the document is read over it.
        loadsDocument = false;
        CrashAndRestart();
        EXPECT_EQ(OffersOf(kMarket), rotated);
        EXPECT_EQ(Held(kMarket).refreshTime.LocalTime(), due);
        loadsDocument = true;
        Restart();
        LogIn();
        EXPECT_EQ(OffersOf(kMarket), rotated);
    }
}

TEST_F(ConnectedShopTest, ARotationThatTheServerFailsIsLeftForTheNextTick) {
    // Must come before LogIn, because the login itself starts the first draw.
    Faults::Ins().Fail("cloud.functions");
    LogIn();
    EXPECT_THAT(OffersOf(kMarket), IsEmpty());
    ASSERT_TRUE(Held(kMarket).CanRefresh());

    Faults::Ins().Clear("cloud.functions");
    // Passing false draws only when a refresh is due, which the failed attempt has left it.
    Await(Held(kMarket).DoRefreshAsync(false));
    EXPECT_THAT(OffersOf(kMarket), SizeIs(6));
    EXPECT_FALSE(Held(kMarket).CanRefresh());
}

}  // namespace

}  // namespace pelora
