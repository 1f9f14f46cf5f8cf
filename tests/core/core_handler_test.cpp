/*
 * Checks what CoreHandler does as time passes: the daily login at boot, on resume and at midnight,
 * the turning of currency changes into actions, and the regrowth of currencies. The fixture
 * subscribes before the boot and keeps one entry for each login, true when it opened a new day.
 * Tests move the Calendar by hand, either in one jump or by running frames.
 */
#include "core/core_handler.h"

#include "core_test.h"
#include "definitions/game/game_definition_asset.h"
#include "engine/data/calendar.h"
#include "progression/action_report.h"
#include "userdata/currency/user_currency.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class CoreHandlerTest : public CoreTest {
protected:
    // Clears the record for each new world, so after a Restart the list holds that run's logins
    // alone.
    void PrepareWorld() override {
        logins.clear();
        CoreHandler::OnLoginEvent().Add(*this, [this](bool newDay) { logins.push_back(newDay); });
    }

    // The clock jumps between pause and resume, so no frame runs at the old time after the jump.
    void ComeBackAfter(double hours) {
        Drive("pause");
        Calendar::Ins().Skip(TimeSpan::FromHours(hours));
        Drive("resume");
    }

    std::vector<bool> logins;
};

TEST_F(CoreHandlerTest, LogsInOnceJustAfterMidnightHoweverOftenItWasResumed) {
    options.now = DateTime(2026, 3, 10, 23, 59, 0);
    Boot();
    ComeBackAfter(0);
    // 0.01 hours are 36 seconds, which leaves about 24 before midnight.
    ComeBackAfter(0.01);
    EXPECT_TRUE(RunUntil([] { return Calendar::Ins().Now().Day() == 11; }, 60));
    // The login follows midnight by roughly half a second: not yet after 0.4, there after 0.6.
    RunSeconds(0.4);
    EXPECT_THAT(logins, ElementsAre(true));
    RunSeconds(0.2);
    EXPECT_THAT(logins, ElementsAre(true, true));
    RunSeconds(40);
    EXPECT_THAT(logins, ElementsAre(true, true));
    EXPECT_EQ(Reported("day_play"), 1);

    Restart();
    // A second run on the same day logs in as well, but not as a new day.
    EXPECT_THAT(logins, ElementsAre(false));
}

TEST_F(CoreHandlerTest, AResumeBeforeTheBootsLoginDoesNotUseUpTheNewDay) {
    Launch();
    // Two frames are too few for the boot to have logged in. The resume a day later must leave the
    // login to the boot, which then reports it once and still as new.
    RunFrames(2);
    ComeBackAfter(24);
    Drive("settle");
    EXPECT_THAT(logins, ElementsAre(true));
}

TEST_F(CoreHandlerTest, AResumeOnANewDayLogsInAndJoinsALoginThatIsWaitingForTheServer) {
    LaunchConnected();
    Drive("settle");
    const int day = UserData::LoginDay();
    // Keeps the login of the new day waiting on the server, so the second resume arrives while it
    // is under way. It must join that login: the day number rises by one, not two.
    Faults::Ins().Stall("cloud.functions");
    ComeBackAfter(24);
    RunFrames(5);
    ComeBackAfter(0);
    Faults::Ins().Clear();
    RunSeconds(1);
    EXPECT_THAT(logins, ElementsAre(true, true));
    EXPECT_EQ(UserData::LoginDay(), day + 1);
}

TEST_F(CoreHandlerTest, AMachineThatSleptPastMidnightWakesToTheNewDayOnce) {
    Boot();
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "asleep while paused" : "asleep while running");
        logins.clear();
        const int day = UserData::LoginDay();
        // When paused, the resume can notice the new day; when running there is no such event and
        // the tick has to find it.
        if (paused) Drive("pause");
        Calendar::Ins().Skip(TimeSpan::FromDays(1));
        if (paused) Drive("resume");
        RunSeconds(2);
        EXPECT_THAT(logins, ElementsAre(true));
        EXPECT_EQ(UserData::LoginDay(), day + 1);
    }

    // A clock put back a day brings no login, and the next day still comes once.
    logins.clear();
    const int day = UserData::LoginDay();
    Calendar::Ins().Skip(-TimeSpan::FromDays(1));
    RunSeconds(60);
    EXPECT_THAT(logins, ElementsAre());
    // One day back and two forward is one day past the last login, so exactly one more is due.
    Calendar::Ins().Skip(TimeSpan::FromDays(2));
    RunSeconds(2);
    EXPECT_THAT(logins, ElementsAre(true));
    EXPECT_EQ(UserData::LoginDay(), day + 1);
}

TEST_F(CoreHandlerTest, TurnsSpendingEarningAndReportsFromBelowIntoActions) {
    Boot();
    std::vector<ActionData> actions;
    CoreHandler::OnGameActionEvent().Add(*this, [&](const ActionData& action) { actions.push_back(action); });
    constexpr int kCoin = CurrencyDefinition::kCoin;
    UserCurrency::Get(kCoin)->AddValue(-30);
    UserCurrency::Get(kCoin)->AddValue(5);
    // Sent through ActionReport and not CoreHandler, yet it must come out of the same event as the
    // currency changes, in the order of the calls.
    ActionReport::Send(ActionDefinition::OpenChestAction(3), 1);
    EXPECT_THAT(actions,
                ElementsAre(ActionDefinition::UseCurrencyAction(kCoin), ActionDefinition::GainCurrencyAction(kCoin),
                            ActionDefinition::OpenChestAction(3)));
}

TEST_F(CoreHandlerTest, TheTickRegrowsCurrenciesAlsoWhileGameTimeStandsStill) {
    Launch();
    CurrencyDefinition& cash = *FindById(GameDefinitionAsset::Ins().currencies, CurrencyDefinition::kCash);
    // Set before the boot settles, so the currency is already growing when the tick takes over.
    cash.growOverTime = true;
    cash.growPeriod = 10;
    Drive("settle");
    RunSeconds(1);
    const double before = UserCurrency::Get(cash.id)->Value();
    Time::SetScale(0);
    // Holds two full periods of 10 seconds with half a second to spare, hence two more. With the
    // scale at 0, growth has to follow real time.
    RunSeconds(20.5);
    EXPECT_EQ(UserCurrency::Get(cash.id)->Value(), before + 2);
}

}  // namespace
}  // namespace pelora
