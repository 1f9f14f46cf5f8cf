/*
 * Checks how a currency's amount changes, who hears of it, what survives a crash, and how a
 * growing currency refills with time. Energy loses a unit below its cap of 20, which starts a
 * timer of 600 s, and UpdateGrow turns elapsed time into units. The plain player moves that timer
 * directly, while the connected one in RegrowthTest needs calls to the cloud that can fail or
 * overlap. There a unit may be granted only after the timer has moved.
 */
#include "analytics/tracking_manager.h"
#include "definitions/settings/third_party_config.h"
#include "platform/local/web/tracking_server.h"
#include "userdata/owned_rewards.h"
#include "userdata/sample_player.h"

namespace pelora {
namespace {

using testing::ElementsAre;

using CurrencyTest = SamplePlayerTest;

// Traces 50 gold through changes that hit both limits: -80 moves only 50, and 5000 moves only
// 1000. Events and reports carry the amounts that moved.
TEST_F(CurrencyTest, AChangeIsClampedAndReportedByWhatReallyMoved) {
    tracking::TrackingConfig& config = ThirdPartyConfig::Ins().trackingConfig = {};
    config.vendors.emplace_back().className = "PeloraVendor";
    TrackingManager::Init();
    std::vector<double> events;
    const auto record = [&](Currency& currency, UnitApplyType) { events.push_back(currency.Modifier()); };
    UserCurrency::Ins().OnCurrencyAdded.Add(*this, record);
    UserCurrency::Ins().OnCurrencyUsed.Add(*this, record);
    std::vector<double> shown;
    // Subscribing calls the listener at once, which accounts for the first 50 in the list.
    Gold().Subscribe({*this, [&](BaseUserData&) { shown.push_back(Gold().Value()); }});

    Gold().AddValue(0);
    EXPECT_FALSE(Gold().NewValueChanged);
    Gold().AddValue(-80);
    Gold().AddValue(5000);
    // At the cap this moves nothing: listeners are told again, but there is no event. SetValue
    // below does change the amount, and still raises neither the added nor the used event.
    Gold().AddValue(1);
    Gold().SetValue(-3);
    EXPECT_THAT(shown, ElementsAre(50, 0, 1000, 1000, 0));
    EXPECT_THAT(events, ElementsAre(-50, 1000));

    std::vector<std::string> reported;
    for (const auto& [name, form] : Service<TrackingServer>().Reports()) {
        if (FindField(form, "virtual_currency_name") == "Gold")
            reported.push_back(name + " " + *FindField(form, "value"));
    }
    EXPECT_THAT(reported, ElementsAre("spend_virtual_currency 50", "earn_virtual_currency 1000"));
}

TEST_F(CurrencyTest, ListenersHearTheirOwnCurrencyUntilTheyLeave) {
    struct Counter : IObserver, Owner {
        void OnNotify(IObservable&, const Scopes&) override { ++observed; }
        void Redraw() { ++handled; }
        int observed = 0;
        int handled = 0;
    } counter;
    Gold().Subscribe(counter);
    // Unsubscribing builds this listener anew, so it has to be matched by owner and method.
    Gold().Subscribe({&counter, &Counter::Redraw});
    Gold().AddValue(1);
    Energy().AddValue(1);
    Gold().Unsubscribe(counter);
    Gold().Unsubscribe({&counter, &Counter::Redraw});
    Gold().AddValue(1);
    // One call on subscribing and one for the gold; the energy and the gold after leaving are not
    // heard.
    EXPECT_EQ(counter.observed, 2);
    EXPECT_EQ(counter.handled, 2);
}

TEST_F(CurrencyTest, OnlyAForcedSaveSurvivesAnImmediateCrash) {
    Gold().AddValue(10, true);
    // Not forced, so the crash takes it: 50 and the first 10 remain.
    Gold().AddValue(10);
    CrashAndRestart();
    EXPECT_EQ(Gold().Value(), 60);
}

TEST_F(CurrencyTest, RegrowsOneUnitAPeriodUpToTheCap) {
    struct Case {
        double spend, overdue, amount, nextIn;
    };
    // What is left over counts in whole seconds, and less than one second left over is a whole period to wait.
    for (const Case& c : {Case{2, -1, 18, 1},
                          {2, 1, 19, 600},
                          {5, 900, 16, 300},
                          {5, 900.5, 16, 300},
                          {5, 1200, 17, 600},
                          {5, 1200.5, 17, 600},
                          {5, 1799.5, 17, 599},
                          {2, 9000, 20, -9000}}) {
        SCOPED_TRACE(c.overdue);
        Energy().SetValue(20);
        Energy().AddValue(-1);
        Skip(100);
        // Completes the spending to the row's amount. The timer has run 100 s by now and must not
        // start again.
        Energy().AddValue(1 - c.spend);
        EXPECT_EQ(Energy().LastSeconds(), 500) << "only leaving the cap starts the timer";

        Skip(500 + c.overdue);
        Energy().UpdateGrow();
        EXPECT_EQ(Energy().Value(), c.amount);
        EXPECT_EQ(Energy().LastSeconds(), c.nextIn);
        // A second update must not grant the same time twice.
        Skip(0.5);
        Energy().UpdateGrow();
        EXPECT_EQ(Energy().Value(), c.amount) << "half a second later";
    }
    EXPECT_THAT(UserCurrency::Ins().GrowableCurrencies(), ElementsAre(&Energy()));
}

TEST_F(CurrencyTest, GrantedCurrenciesAndItemsDescribeThemselves) {
    const ConsumedRewards granted{
        {std::make_shared<CurrencyConsumedReward>(Gold(), 30), std::make_shared<ItemConsumedReward>(Hammer(), 2)}};
    EXPECT_EQ(granted.ToString(), "Currency: Gold\t30\nItem: Hammer - 2\n");
    EXPECT_TRUE(granted.Contains(RewardType::Currency) && granted.Contains(RewardType::Item));
}

class RegrowthTest : public ConnectedPlayerTest {
protected:
    /// Leaves 15 of 20, with one unit due.
    void SpendAndWait() {
        Energy().AddValue(-5);
        // Lets the call that starts the timer finish before the clock jumps; 601 s then make one
        // unit due.
        RunSeconds(0.2);
        Skip(601);
    }
};

TEST_F(RegrowthTest, AUnitIsGrantedOnceTheTimerHasMovedAndReachesTheCloud) {
    SpendAndWait();
    for (const char* call : {"cloud.functions.syncdate-get", "cloud.functions.syncdate-pushseconds"}) {
        // Reading the timer and moving it each fail once. Either way no unit may be granted, as it
        // could be granted again later.
        Faults::Ins().Fail(call, 1);
        Await(Energy().UpdateGrow());
        EXPECT_EQ(Energy().Value(), 15) << call;
    }
    const Task<> step = Energy().UpdateGrow();
    // Overlaps the step still under way, and together they must grant one unit.
    Energy().UpdateGrow();
    Await(step);
    RunSeconds(0.2);
    EXPECT_EQ(Energy().Value(), 16);

    Restart();
    LogIn();
    UserCurrency::Ins().UpdateLogin();
    EXPECT_EQ(Energy().Value(), 16);
    EXPECT_NEAR(Energy().LastSeconds(), 600, 1);
}

TEST_F(RegrowthTest, WhatIsEarnedDuringTheWaitIsKept) {
    SpendAndWait();
    const Task<> step = Energy().UpdateGrow();
    RunFrames(2);
    Energy().AddValue(30);
    Await(step);
    // 15 and 30 are above the cap of 20, so the due unit is not added, and the amount is not cut
    // back to the cap.
    EXPECT_EQ(Energy().Value(), 45);
}

TEST_F(RegrowthTest, ATimerThatFailedToStartDoesNotRefillAtOnce) {
    // A timer left this far in the past would be worth 15 units, enough to refill at once. After
    // the failed start the updates must set it running instead, with 15 energy and 600 s to go.
    Skip(9000);
    Faults::Ins().Fail("cloud.functions", 1);
    Energy().AddValue(-5);
    RunSeconds(0.2);
    Await(Energy().UpdateGrow());
    Await(Energy().UpdateGrow());
    EXPECT_EQ(Energy().Value(), 15);
    EXPECT_NEAR(Energy().LastSeconds(), 600, 1);
}

}  // namespace
}  // namespace pelora
