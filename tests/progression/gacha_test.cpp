/*
 * Plays a prize wheel and a set of lucky boxes through their store, UserGatcha, and their popups,
 * then checks coins, points and debts after clicks, logins, restarts and crashes. A login decides
 * which of the two games is on, so the tests log in before they expect a wheel or boxes. A
 * multi-spin is paid for up front and its spins are owed until their prizes are granted, which
 * lets a closing screen, a quit or the next start settle the rest.
 */
#include <set>

#include "definitions/settings/global_config.h"
#include "engine/data/random.h"
#include "engine/screens/popups.h"
#include "platform/save_store.h"
#include "progression/gacha/user_gatcha.h"
#include "progression/gacha/views/gacha_layout.h"
#include "progression/gacha/views/ui_lucky_boxes.h"
#include "progression/gacha/views/ui_spin.h"
#include "progression/gacha/weighted_draw.h"
#include "support/player_test.h"
#include "support/showcase.h"
#include "ui/bases/base_popup.h"
#include "userdata/currency/user_currency.h"

namespace pelora {
namespace {

using showcase::Coins;

UserGatcha& Store() {
    return UserGatcha::Ins();
}

// Days add up across calls: LogInAfter(3) followed by LogInAfter(1) stands four days past the
// start. Zero days gives a login on the current day, which is how the tests get their first wheel.
void LogInAfter(int days) {
    Calendar::Ins().Skip(TimeSpan::FromDays(days));
    Store().UpdateNewDayLogin();
}

/// As play would change them, so that the cloud document has them too.
void SetCoins(double coins) {
    Currency& coin = *UserCurrency::Get(CurrencyDefinition::kCoin);
    // The balance moves by the difference: from 1000 coins, SetCoins(99) adds -901.
    coin.AddValue(coins - coin.Value());
}

/// Every prize of the showcase's games is one coin here, so that grants can be counted.
class GachaTest : public PlayerTest {
protected:
    void PrepareWorld() override {
        Content::Ins().AddPack(showcase::Folder());
        RegisterGachaTemplates();
    }

    void EditDefinitions() override {
        RewardDetail coin;
        // The entry's amount stays at its default, and the sums in the tests rely on that being
        // one.
        coin.currencies.emplace_back().contentId = CurrencyDefinition::kCoin;
        for (SpinItemConfig& prize : GatchaAsset::Ins().spins[0].spinItems) prize.reward = coin;
        for (LuckyBoxConfig& prize : GatchaAsset::Ins().luckyBoxes[0].boxes) prize.reward = coin;
    }

    template <class View>
    View& Open(const char* popup) {
        View& view = BasePopup::Show<View>(popup);
        // The popup gets half a second to open before a test clicks in it.
        RunSeconds(0.5);
        return view;
    }
};

TEST_F(GachaTest, DrawsByWeightLightestFirst) {
    for (const auto [fraction, weight] :
         {std::pair(0.0, 1000), {0.24, 1000}, {0.26, 3000}, {0.99, 3000}, {1.0, 1000}}) {
        Random::Ins().Script({fraction});
        EXPECT_EQ(DrawByWeight(std::vector{3000, 1000}, std::identity()), weight) << fraction;
    }
}

TEST_F(GachaTest, TheWheelAndTheBoxesTakeTurnsForTheirDays) {
    LogInAfter(0);
    ASSERT_TRUE(Store().Spin());
    EXPECT_FALSE(Store().Spin()->FreeSpin());
    Store().Spin()->AddPoint(3);

    Restart();
    // The wheel is on for four days, and this is its fourth, with 15 hours left. Points last
    // through the turn, while the free spin comes with a later day's login.
    LogInAfter(3);
    ASSERT_TRUE(Store().Spin());
    EXPECT_TRUE(Store().Spin()->FreeSpin());
    EXPECT_EQ(Store().Spin()->Point(), 3);
    EXPECT_NEAR(Store().LastSeconds(), 15 * 3600, 1);

    LogInAfter(1);
    const LuckyBoxesPtr boxes = Store().LuckyBoxes();
    EXPECT_TRUE(boxes && !Store().Spin());
    LogInAfter(3);
    // Three days into their turn the very same object must still be there: a login within a turn
    // may not deal new boxes.
    EXPECT_EQ(Store().LuckyBoxes(), boxes);
    LogInAfter(1);
    ASSERT_TRUE(Store().Spin() && !Store().LuckyBoxes());
    // A new turn of the wheel starts without the 3 points of the earlier one.
    EXPECT_EQ(Store().Spin()->Point(), 0);
}

TEST_F(GachaTest, AnyTurnNumberInADamagedSaveLeadsToTheWheelOrTheBoxes) {
    LogInAfter(0);
    // Odd numbers lead to the boxes and even ones to the wheel, negative ones included. In C++ -1
    // % 2 is -1, not 1, and adding one to 2147483647 overflows an int, so both are worth a case.
    for (const auto& [saved, wheel] : {std::pair(2147483647, false), {-1, false}, {-2, true}, {0, true}}) {
        Json entry = SavedEntry("UserGatcha");
        entry["type"] = Json(saved);
        Service<SaveStore>().Save(LocalData::EncodeString("UserGatcha"), entry.Dump(),
                                  GlobalConfig::Ins().savePassword);
        // A crash, unlike an ordinary restart, does not give the running game a chance to save its
        // own state over the entry written above.
        CrashAndRestart();
        LogInAfter(5);
        EXPECT_EQ(Store().Spin() != nullptr, wheel) << saved;
        EXPECT_EQ(Store().LuckyBoxes() != nullptr, !wheel) << saved;
    }
}

TEST_F(GachaTest, WithoutBoxesAWheelFollowsAnotherWheelAndOneThatVanishesIsDropped) {
    GatchaAsset& asset = GatchaAsset::Ins();
    asset.luckyBoxes.clear();
    asset.spins.push_back(Clone(asset.spins[0]));
    LogInAfter(0);
    // Six turns at least, and then on until the wheel with the first id is off. The loop thus ends
    // on the clone, which the restart below no longer finds in the definitions.
    for (int turn = 0; turn < 6 || Store().Spin()->Id() == asset.spins[0].id; ++turn) {
        const int last = Store().Spin()->Id();
        LogInAfter(4);
        ASSERT_NE(Store().Spin()->Id(), last);
    }

    Restart();
    EXPECT_FALSE(Store().Spin());
    LogInAfter(1);
    EXPECT_TRUE(Store().Spin() || Store().LuckyBoxes());
}

TEST_F(GachaTest, EverySpinOfAMultiSpinStopsOnThePrizeThatItGrants) {
    LogInAfter(0);
    UISpin& wheel = Open<UISpin>(kPrizeWheelPopup);
    EXPECT_EQ(wheel.multiSpinText->Text(), "x5");
    int stops = 0;
    wheel.onSpinStop.Add(*this, [&](UISpinItem& prize) {
        // The remainder brings the angle into -180 to 180, so a prize at 359 degrees counts as 1
        // degree off upright.
        EXPECT_LE(std::abs(std::remainder(prize.GetNode().Rotation(), 360)), wheel.anglePadding + 0.01);
        EXPECT_LT(wheel.rotator->LocalRotation(), -9 * 360);
        // Five spins cost 400 of the 1000 coins at once, then each stop adds its one coin: 601
        // after the first, 605 after the fifth.
        EXPECT_EQ(Coins(), 600 + ++stops);
        // Spinning again from within the stop must neither charge another spin nor disturb the
        // count.
        if (stops < 5) wheel.Spin();
    });
    wheel.multiSpinButton->Click();
    ASSERT_TRUE(RunUntil([&] { return wheel.spinButton->GetNode().ActiveSelf(); }, 40));
    EXPECT_EQ(stops, 5);

    const auto markers = wheel.GetNode().FindAllInChildren<UISpinPointReward>();
    for (UISpinPointReward* marker : markers) marker->button->Click();
    // The first milestone has been claimed by its click, so this second claim must add nothing to
    // its 200 coins.
    wheel.progress->OnRewardClicked(*markers[0]);
    CrashAndRestart();
    EXPECT_EQ(Coins(), 605 + 200);
    EXPECT_FALSE(Store().Spin()->CanClaim(5));
}

TEST_F(GachaTest, PaidSpinsAreGrantedWhenTheScreenOrTheGameIsClosed) {
    LogInAfter(0);
    UISpin& wheel = Open<UISpin>(kPrizeWheelPopup);
    wheel.MultiSpin();
    RunSeconds(6);
    EXPECT_EQ(Coins(), 601);
    // One prize is granted by now. Closing the screen grants the other four without waiting for
    // the wheel.
    Popups::Ins().HideAll();
    RunSeconds(1);
    EXPECT_EQ(Coins(), 605);

    Open<UISpin>(kPrizeWheelPopup).MultiSpin();
    Restart();
    // The second round starts from 605 coins: 605 - 400 + 5 = 210. The ten points show that a
    // granted spin earns its point even when the wheel never stops for it.
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(Store().Spin()->Point(), 10);
}

TEST_F(GachaTest, ACrashLeavesExactlyTheUngrantedSpinsOwed) {
    LogInAfter(0);
    // Starts with 7 points and the milestone at 5 already claimed, so that the crash has a record
    // to damage.
    Store().Spin()->SetPointClaimeds(7, {5});
    Open<UISpin>(kPrizeWheelPopup).MultiSpin();
    RunSeconds(9);
    // The first run grants what the crash left owed. The second must find no debt, or the coins
    // would pass 605.
    for (int run = 0; run < 2; ++run) {
        CrashAndRestart();
        Store().Spin()->GrantOwedSpins();
        EXPECT_EQ(Coins(), 605);
        EXPECT_EQ(Store().Spin()->Point(), 7 + 5);
        EXPECT_FALSE(Store().Spin()->CanClaim(5));
    }
}

TEST_F(GachaTest, AKillKeepsAPaymentOrAPrizeTogetherWithItsRecordOrNeither) {
    const auto coinsAnd = [](auto figure) {
        // The returned closure outlives this call, so it holds the figure by value. It asks the
        // store anew each time, since a restart may have replaced the wheel or the boxes.
        return [=] { return std::vector<double>{static_cast<double>(Coins()), static_cast<double>(figure())}; };
    };
    const auto owed = [] { return Store().Spin()->OwedSpins(); };
    const auto milestonesClaimed = [] {
        return std::ranges::count_if(Store().Spin()->Detail()->pointRewards, [](const PointReward& milestone) {
            return !Store().Spin()->CanClaim(milestone.point);
        });
    };
    const auto boxesOpened = [] { return std::ranges::count_if(Store().LuckyBoxes()->Boxes(), &LuckyBox::Opened); };

    LogInAfter(0);
    UISpin* wheel = nullptr;
    ExpectWholeOrNothing({"a paid spin",
                          [&] {
                              // Adding the negative of the debt clears it, so each attempt starts
                              // with nothing owed.
                              Store().Spin()->Owe(-owed());
                              wheel = &Open<UISpin>(kPrizeWheelPopup);
                          },
                          [&] { wheel->Spin(); }, coinsAnd(owed)});
    // Brings the debt to exactly one: with 3 owed, Owe(-2) is called.
    ExpectWholeOrNothing({"the prize of an owed spin", [&] { Store().Spin()->Owe(1 - owed()); },
                          [] { Store().Spin()->GrantOwedSpins(); }, coinsAnd(owed)});
    ExpectWholeOrNothing({"the prize of an owed spin, and a quit in its frame",
                          [&] { Store().Spin()->Owe(1 - owed()); },
                          [this] {
                              Store().Spin()->GrantOwedSpins();
                              world->Quit();
                          },
                          coinsAnd(owed)});
    ExpectWholeOrNothing({"a milestone of the wheel",
                          [&] {
                              // Points stay at 50 throughout, so the number of milestones that
                              // cannot be claimed changes only through the claim itself.
                              Store().Spin()->SetPointClaimeds(50, {});
                              Store().Save();
                              wheel = &Open<UISpin>(kPrizeWheelPopup);
                          },
                          [&] {
                              const auto markers = wheel->GetNode().FindAllInChildren<UISpinPointReward>();
                              wheel->progress->OnRewardClicked(*markers.at(0));
                          },
                          coinsAnd(milestonesClaimed)});

    LogInAfter(4);
    UILuckyBoxesController* boxes = nullptr;
    ExpectWholeOrNothing({"a lucky box",
                          [&] {
                              SetCoins(2000);
                              boxes = &Open<UILuckyBoxesController>(kLuckyBoxesPopup);
                          },
                          [&] {
                              for (UILuckyBox* view : boxes->GetNode().FindAllInChildren<UILuckyBox>()) {
                                  // Takes the first closed box, since an opened one would change
                                  // neither figure.
                                  if (!view->LuckyBox()->Opened()) return boxes->OnBoxClicked(*view);
                              }
                          },
                          coinsAnd(boxesOpened)});
}

TEST_F(GachaTest, AWheelThatIsEnabledAgainOffersTheFreeSpinOnce) {
    LogInAfter(0);
    SetCoins(99);
    UISpin& wheel = Open<UISpin>(kPrizeWheelPopup);
    // A spin costs 100 coins, so 99 leave the button dead.
    EXPECT_FALSE(wheel.spinButton->Interactable());
    wheel.SetEnabled(false);
    LogInAfter(1);
    wheel.SetEnabled(true);
    // The new day arrived while the wheel was disabled, so enabling has to read the offer again.
    // The multi-spin is hidden as long as a spin is free.
    EXPECT_EQ(wheel.price->priceText->Text(), "Free");
    EXPECT_FALSE(wheel.multiSpinButton->GetNode().ActiveSelf());

    wheel.spinButton->Click();
    RunSeconds(5.5);
    // The free spin costs nothing and its prize makes 99 into 100, just enough for the next, paid
    // one.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(wheel.price->priceText->Text(), "100");

    wheel.rotator = nullptr;
    wheel.spinButton->Click();
    EXPECT_TRUE(Logged("Rotator can not be null!!!"));
    // The coins would cover the price, so their staying at 100 shows that the missing rotator is
    // noticed before payment.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(GachaTest, EachBoxIsPaidForOnceAndRevealsAnotherPrize) {
    LogInAfter(0);
    LogInAfter(4);
    auto& screen = Open<UILuckyBoxesController>(kLuckyBoxesPopup);
    const auto views = screen.GetNode().FindAllInChildren<UILuckyBox>();
    // A box costs 150, so this is one coin short.
    SetCoins(149);
    screen.OnBoxClicked(*views[0]);
    EXPECT_FALSE(views[0]->LuckyBox()->Opened());

    SetCoins(2000);
    for (UILuckyBox* view : views) {
        screen.OnBoxClicked(*view);
        // The second click meets an opened box and must not charge again.
        screen.OnBoxClicked(*view);
    }
    CrashAndRestart();
    // Each box takes 150 coins and gives one back, 149 net: 2000 - 9 * 149 = 659.
    EXPECT_EQ(Coins(), 2000 - 9 * 149);
    std::set<int> prizes;
    for (const LuckyBoxPtr& box : Store().LuckyBoxes()->Boxes()) prizes.insert(box->Config()->id);
    // A set drops duplicates, so nine ids from nine boxes mean that no prize came up twice.
    EXPECT_EQ(prizes.size(), 9);
    EXPECT_EQ(Store().LuckyBoxes()->Id(), GatchaAsset::Ins().luckyBoxes[0].id);
    EXPECT_EQ(Store().LuckyBoxes()->Boxes()[0]->Id(), Store().LuckyBoxes()->Boxes()[0]->Config()->id);
}

}  // namespace

}  // namespace pelora
