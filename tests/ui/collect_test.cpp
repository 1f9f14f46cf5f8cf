/*
 * Drives gains of currency, items, chest keys and stats through CollectingManager and checks the
 * flights its receivers play. A gain leaves a request with the manager; an enabled receiver takes
 * it when collecting is allowed and no popup holds it back, sends images towards a counter, and
 * the label catches up as they land. The fixture builds the counter and its receiver and notes
 * their start and end events. Tests then compare the notes, the label and the number of flying
 * images. Heard() returns the notes since its last call, so each check covers only what came in
 * between.
 */
#include "definitions/features/chest_asset.h"
#include "ui/collect/collecting_manager.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;

class CollectTest : public WidgetTest {
protected:
    void SetUpWorld() override {
        WidgetTest::SetUpWorld();
        Manager().Init();
        // Tests that call BasePopup::Show("Popup") need a template of this name.
        Templates::Ins().Add(TemplateKind::Popup, "Popup", [](Node& root) { root.Add<BasePopup>(); });
    }

    static CollectingManager& Manager() { return CollectingManager::Ins(); }

    void ShowCounter() {
        Build([this](Node& root) {
            counter = CurrencyCounter(root, kGold).Inside(kTopLeft, 40, 40);
            Watch(CoinFlight(root, *counter));
        });
    }

    // Also stores the receiver whose children Flying() counts, so watching another one moves that
    // count to it.
    void Watch(CollectHandler& watched) {
        handler = watched;
        watched.OnStart.Add(*this, [this] { Note("start"); });
        watched.OnEnd.Add(*this, [this] { Note("end"); });
    }

    const std::string& Shown() const { return counter->valueText->Text(); }
    int Flying() const { return std::ssize(handler->GetNode().FindAllInChildren<Image>()); }

    Handle<UICurrency> counter;
    Handle<CollectHandler> handler;
};

TEST_F(CollectTest, GainsOfACurrencyMergeAndGainsOfItemsDoNot) {
    EXPECT_FALSE(Manager().FindItems(1, false));
    Gold().AddValue(10);
    Gold().AddValue(-4);
    // The loss before this is not taken off the waiting gain, and the fraction does not count: 10
    // and 5.9 are found as 15.
    Gold().AddValue(5.9);
    Manager().AddIgnoredCurrency(kGold);
    Gold().AddValue(100);
    Hammer().AddAmount(1);
    Hammer().AddAmount(1);

    // Passing true takes the request out, so the same search then finds nothing. Passing false
    // leaves it in place.
    EXPECT_EQ(Manager().FindCurrency(kGold, true).value().amount, 15);
    EXPECT_FALSE(Manager().FindCurrency(kGold, true));
    EXPECT_EQ(Manager().FindItems(1, false).value().size(), 2u);
    // While some item is waiting, an item type without requests gives an empty list rather than no
    // value.
    EXPECT_TRUE(Manager().FindItems(2, true).value().empty());
    EXPECT_EQ(Manager().Find(CollectType::Item, true).value().size(), 2u);
    EXPECT_FALSE(Manager().Find(CollectType::Item, false));

    Manager().RemoveIgnoredCurrency(kGold);
    Gold().AddValue(7);
    // The waiting 7 is dropped, so the next gain is found as 3 and not merged to 10.
    Manager().RemoveCurrency(kGold);
    Gold().AddValue(3);
    EXPECT_EQ(Manager().FindCurrency(kGold, false).value().amount, 3);
    Hammer().AddAmount(-2);
    Hammer().AddAmount(1);
    Hammer().AddAmount(1);
    Manager().RemoveItems(1);
    EXPECT_TRUE(Manager().FindItems(1, false).value().empty());
    for (const int amount : {2, 3}) Manager().AddRequest(CollectStat(kStars, amount));
    Manager().RemoveStat(kStars);
    EXPECT_FALSE(Manager().FindStat(kStars, false));
}

TEST_F(CollectTest, CoinsWaitForTheQueueThenFlyToTheCounterAndCountUp) {
    ShowCounter();
    BasePopup::Show("Popup");
    Gold().AddValue(50);
    RunSeconds(3);
    // The balance is already 100, but the label keeps the 50 from before the gain until the coins
    // can fly.
    EXPECT_EQ(Shown(), "50");
    EXPECT_EQ(Flying(), 0);

    Popups::Ins().HideAll();
    ASSERT_TRUE(RunUntil([&] { return Flying() == 10; }));
    EXPECT_EQ(handler->animConfig->MaxUnit(), 10);
    ASSERT_TRUE(RunUntil([&] { return Flying() <= 5; }));
    // 50 coins in 10 images make 5 per image, so with 4 still in the air the label reads 100 - 20
    // = 80.
    EXPECT_EQ(Shown(), std::to_string(100 - 5 * Flying()));
    RunSeconds(2);
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(Heard(), "start end");
    EXPECT_FALSE(Gold().NewValueChanged);
    EXPECT_LT(glm::distance(handler->GetNode().Child(0).Position(), counter->icon->GetNode().Position()), 1);
    EXPECT_EQ(counter->icon->GetNode().LocalScale(), Vec2(1));

    // A loss has no flight to wait for and shows at once.
    Gold().AddValue(-30);
    EXPECT_EQ(Shown(), "70");
}

TEST_F(CollectTest, TheSwitchesLetGainsThroughAQueueOrHoldThemBack) {
    ShowCounter();
    BasePopup::Show("Popup");
    CollectingManager::PushAllowPopup();
    Gold().AddValue(3);
    EXPECT_EQ(Flying(), 3);

    Manager().AllowCollect = false;
    Gold().AddValue(4);
    EXPECT_EQ(Flying(), 3);
    // With collecting off, the label goes straight to 50 + 3 + 4 = 57. The request for 4 is kept,
    // and NotifyAll below makes it fly beside the first 3.
    EXPECT_EQ(Shown(), "57");
    Manager().AllowCollect = true;
    Manager().NotifyAll();
    EXPECT_EQ(Flying(), 7);

    CollectingManager::PopAllowPopup();
    EXPECT_FALSE(CollectHandler::CanPlayCollect());
    // The single push was undone above, and a pop without a matching push throws.
    EXPECT_THROW(CollectingManager::PopAllowPopup(), std::out_of_range);
}

TEST_F(CollectTest, TheCounterEndsOnTheTrueAmountWhateverComesDuringAFlight) {
    ShowCounter();
    for (const double second : {40.0, 2.0, 0.5, -20.0}) {
        Gold().AddValue(30);
        // Short enough that the second change arrives while the first 30 are still in flight.
        RunSeconds(0.2);
        Gold().AddValue(second);
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            // The label may lag behind the balance but not pass it, even when 20 are lost midway.
            // The sums stay below 1000, where the label would switch to a form like 1.00K that
            // stod reads as 1.
            ASSERT_LE(std::stod(Shown()), std::ceil(Gold().Value())) << second;
        }
        EXPECT_NEAR(std::stod(Shown()), Gold().Value(), 0.5) << second;
    }
}

TEST_F(CollectTest, AnAmountOfZeroLeavesARunningBurstAlone) {
    ShowCounter();
    Gold().AddValue(4);
    // Half a coin makes no image. It still notes a start, but the only end comes from the burst of
    // 4.
    Gold().AddValue(0.5);
    RunSeconds(2);
    EXPECT_EQ(Heard(), "start start end");
    handler->HandleCollectingEnd();
    EXPECT_EQ(Heard(), "end");
}

TEST_F(CollectTest, AGainWaitsForItsReceiverToBeEnabled) {
    ShowCounter();
    handler->GetNode().SetActive(false);
    Gold().AddValue(949);
    EXPECT_EQ(Shown(), "999");
    Gold().AddValue(1);
    handler->GetNode().SetActive(true);
    // The gains of 949 and 1 waited together and share one burst, held to 10 images.
    EXPECT_EQ(Flying(), 10);
    RunSeconds(2);
    EXPECT_EQ(Shown(), "1.00K");
}

TEST_F(CollectTest, ItemAndKeyReceiversTakeOnlyTheirOwn) {
    ChestAsset::Ins().chests.emplace_back("Wooden").id = kChest;
    Build([this](Node& root) {
        // Hammers are item 1, so this receiver has to stay silent. It is the watched one, and a
        // start or end from it would show among the notes.
        const auto swords = Flight<CollectItemHandler>(root, root);
        swords->itemType = 2;
        Watch(swords);
        const auto tools = Flight<CollectItemHandler>(root, root);
        tools->itemType = 1;
        const auto keys = Flight<CollectChestKeyHandler, AnimDropConfig>(root, root);
        for (CollectHandler* each : std::vector<CollectHandler*>{&*tools, &*keys}) {
            each->OnProcess.Add(*this,
                                [this](int count, float share) { Note(fmt::format("{}:{:.1f}", count, share)); });
        }
    });
    Hammer().AddAmount(2);
    RunSeconds(2.1);
    EXPECT_EQ(Heard(), "1:0.5 2:1.0");
    UserInventory::FindOrCreateChestKey(kChest).AddAmount(3);
    RunSeconds(2.1);
    EXPECT_EQ(Heard(), "1:0.3 2:0.7 3:1.0");

    // A granted chest only leaves its keys to be flown at the next announcement; other grants leave nothing.
    ConsumedReward chest("Wooden", Sprite("chest/key"), 2), coins("Gold", 9);
    chest.type = RewardType::Chest;
    coins.type = RewardType::Currency;
    Manager().AddRequest(chest);
    Manager().AddRequest(coins);
    RunSeconds(2.1);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(Manager().Find(CollectType::Currency, false));
    Manager().NotifyAll();
    RunSeconds(2.1);
    EXPECT_EQ(Heard(), "1:0.5 2:1.0");
}

TEST_F(CollectTest, AStatFliesOnlyWhenItRisesAndEndsOnItsValue) {
    Node& screen = Build([this](Node& root) {
        const auto stars = StatCounter(root, kStars, "star");
        const auto flight = Flight<CollectStatHandler>(root, stars);
        flight->uiUserStat = stars;
        Watch(flight);
    });
    // The loss takes the stat to 2 without a flight. The label then climbs from there: 2 + 8 + 3 =
    // 13.
    UserData::AddStat(kStars, -1);
    RunFrames(2);
    EXPECT_EQ(Heard(), "");

    UserData::AddStat(kStars, 8);
    EXPECT_EQ(Texts(screen), "2");
    RunFrames(2);
    UserData::AddStat(kStars, 3);
    RunSeconds(2);
    EXPECT_EQ(Texts(screen), "13");
}

}  // namespace
}  // namespace pelora
