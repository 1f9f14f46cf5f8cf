/*
 * Checks the player's profile: stats, attributes, features, currencies, the counting of login days
 * and the timers behind it. The tests set Calendar or skip time, log in, and compare the day count
 * and the due times. Restart lets a test change the definitions before the profile is read again,
 * as a new build would. Timer tests that must hold with and without a server run twice, by a
 * parameter handed to the fixture.
 */
#include <limits>

#include "userdata/sample_player.h"

namespace pelora {
namespace {

constexpr double kDay = 24 * 60 * 60;
/// When the game looks for the new day.
constexpr double kJustAfterMidnight = 0.5;

using ProfileTest = SamplePlayerTest;

TEST_F(ProfileTest, AFreshProfileFollowsTheDefinitions) {
    EXPECT_TRUE(UserData::MusicOn() && UserData::SfxOn() && FoundationSettings::Ins().HapticOn());
    EXPECT_EQ(UserData::LoginDay(), 0);
    EXPECT_EQ(UserData::Stat(kStars), 3);
    EXPECT_EQ(UserData::GetStatName(kGems), "Gems");
    EXPECT_EQ(UserData::Ins().Features().size(), GameDefinitionAsset::Ins().features.size());

    // The call passes the choice on to the foundation settings, which hold their own switch.
    UserData::SetHapticOn(false);
    EXPECT_FALSE(FoundationSettings::Ins().HapticOn());
}

TEST_F(ProfileTest, ChangingAStatNotifiesItsScopeThenRaisesTheEvent) {
    std::string order;
    // The scope is the stat's id as text, although the change below goes by name.
    UserData::Ins().Subscribe("9001", {*this, [&](BaseUserData&) { order += "notify "; }}, false);
    UserData::Ins().onStatUpdated.Add(*this, [&](const StatData& stat) { order += stat.name + " "; });
    EXPECT_TRUE(UserData::SetStat("Stars", 3));
    EXPECT_EQ(order, "notify Stars ") << "even for an equal value";

    UserData::SetStat(kStars, std::numeric_limits<int>::max());
    // The sum stops at the largest int, as going beyond it would overflow.
    UserData::AddStat("Stars", 1);
    EXPECT_EQ(UserData::Stat(kStars), std::numeric_limits<int>::max());

    // A fraction cannot go into a whole-number stat, and it throws instead of being rounded. An
    // unknown stat is milder: setting and adding return false, and reading gives 0 or "N/A".
    EXPECT_THROW(UserData::SetStat(kGems, 1.5f), InvalidCast);
    EXPECT_FALSE(UserData::SetStat(404, 1) || UserData::AddStat(404, 1.5f) || UserData::AddStat("Nothing", 1));
    EXPECT_EQ(UserData::Stat("Nothing"), 0);
    EXPECT_EQ(UserData::GetStatName(404), "N/A");
}

/// Bounds that a later build gives the stats, which a save of an earlier one, an edited save or a script may pass.
class BoundedProfileTest : public ProfileTest {
protected:
    // The base goes first, because the indexes below count into the list it leaves. The flag is
    // read whenever a world is set up, so a test flips it and then restarts.
    void EditDefinitions() override {
        ProfileTest::EditDefinitions();
        if (!bounded) return;
        auto& stats = UserPropertyAsset::Ins().properties.stats;
        stats[0].minValue = 0;
        stats[0].maxValue = 100;
        stats[1].minValue = 0.5;
        stats[1].maxValue = 4;
        stats[3].minValue = 0;
    }

    bool bounded = false;
};

TEST_F(BoundedProfileTest, AStatFromOutsideItsBoundsIsBroughtToTheNearestAsItIsLoadedOrSet) {
    const struct {
        int stat;
        StatValue outside, within;
    } cases[] = {{kStars, -5, 0}, {kStars, 120, 100}, {kSpeed, 9.5f, 4.0f}, {kSpeed, -1.0f, 0.5f}, {kGems, -2, 0}};
    for (const auto& [stat, outside, within] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", UserData::GetStatName(stat), outside.ToString()));
        // The first world has no bounds, so the value outside them can be set and saved. The
        // second one has them and must correct what it loads: stars of -5 become 0 and 120 become
        // 100.
        bounded = false;
        Restart();
        UserData::SetStat(stat, outside);
        UserData::Ins().Save();
        bounded = true;
        Restart();
        EXPECT_EQ(UserData::Stat(stat), within) << "loaded";
        UserData::SetStat(stat, within);
        UserData::SetStat(stat, outside);
        EXPECT_EQ(UserData::Stat(stat), within) << "set";
    }
    UserData::SetStat(kStars, 0);
    // Adding obeys the bounds too: 0 - 1 is brought back to 0. The 42 shows that a value within
    // them passes unchanged.
    UserData::AddStat(kStars, -1);
    EXPECT_EQ(UserData::Stat(kStars), 0);
    UserData::SetStat(kStars, 42);
    EXPECT_EQ(UserData::Stat(kStars), 42);
}

TEST_F(ProfileTest, AnAttributeKeepsItsKind) {
    auto& attributes = UserPropertyAsset::Ins().properties.attributes;
    attributes.emplace_back("Portrait", AttributeType::Sprite).initValue = Sprite("icons/user");
    attributes.emplace_back("Pet", AttributeType::SceneObject).initValue = TemplateName("Cat");

    UserData::SetAttr("Portrait", Sprite("icons/crown"));
    // An attribute refuses a value of another kind, in both directions.
    EXPECT_THROW(UserData::SetAttr("Portrait", "text"), std::invalid_argument);
    EXPECT_THROW(UserData::SetAttr("Name", Sprite("icons/user")), std::invalid_argument);
    EXPECT_EQ(UserData::Attr("Portrait").AsSprite().Name(), "icons/crown");

    const AttributeData title("Chef");
    EXPECT_EQ(static_cast<std::string>(title), "Chef");
    // A text converts to a string but not to a sprite.
    EXPECT_ANY_THROW(std::ignore = static_cast<Sprite>(title));

    // Text is accepted here as the name of the object, and the attribute keeps its kind instead of
    // turning into a text.
    UserData::SetAttr("Pet", "Dog");
    EXPECT_EQ(UserData::Attr("Pet").Type(), AttributeType::SceneObject);
    EXPECT_EQ(UserData::Attr("Nothing").AsString(), "");

    FindById(Profiles::Ins().profiles, GlobalConfig::Ins().selectedProfileId)->fakeUserId = "tester";
    EXPECT_EQ(UserData::FakeId(), "tester");
    EXPECT_EQ(UserData::UserId(), "");
}

TEST_F(ProfileTest, ANewBuildAddsPropertiesAndFeaturesAndLosesNoValue) {
    GameDefinitionAsset::Ins().features[0].locked = true;
    const FeatureConfig kept = GameDefinitionAsset::Ins().features[0];
    const int dropped = GameDefinitionAsset::Ins().features[1].id;
    int unlocks = 0;
    UserData::Ins().Subscribe(kept.name, {*this, [&](BaseUserData&) { ++unlocks; }}, false);
    // Stops the test here if the lock set above did not reach the profile, since unlocking would
    // then prove nothing.
    ASSERT_TRUE(UserData::Ins().FindFeature(kept.id)->Locked());
    UserData::Ins().FindFeature(kept.id)->Unlock();
    EXPECT_EQ(unlocks, 1);
    UserData::SetStat(kStars, 9);
    Gold().AddValue(5);

    Restart();
    // The new build gives Stars and Gold new ids. By name they are now new entries with their
    // initial 3 and 50, while the old ids still hold 9 and 50 + 5 = 55.
    UserPropertyAsset::Ins().properties.stats.front().id = 9005;
    GameDefinitionAsset::Ins().currencies.front().id = 9105;
    GameDefinitionAsset::Ins().features = {kept};
    EXPECT_EQ(UserData::Stat("Stars"), 3);
    EXPECT_EQ(UserData::Stat(kStars), 9);
    EXPECT_EQ(UserCurrency::Get("Gold")->Value(), 50);
    EXPECT_EQ(Gold().ValueString(), "55");
    EXPECT_EQ(Gold().Name(), "");
    EXPECT_EQ(Gold().ToString(), "Gold");
    EXPECT_FALSE(Gold().Synced());
    // The saved state wins over the configuration, which still says locked. The feature that is no
    // longer defined disappears.
    EXPECT_TRUE(UserData::Ins().FindFeature(kept.id)->Unlocked());
    EXPECT_FALSE(UserData::Ins().FindFeature(dropped));
}

TEST_F(ProfileTest, EachDateCountsOnceAndKnowsTheDaysMissed) {
    std::vector<bool> logins;
    UserData::Ins().onLogin.Add(*this, [&](bool newDay) { logins.push_back(newDay); });
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::NextDay(), DateTime(2026, 3, 11));
    // The clock stands at nine in the morning, so midnight is 15 hours away.
    EXPECT_FLOAT_EQ(UserData::SecondsForNextDay(), 15 * 3600);
    EXPECT_FALSE(LogIn());

    Skip(kDay);
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::OfflineDay(), 0);
    // From 11 March to 14 March, the 12th and 13th were missed. The login a day after the first
    // one missed none.
    Skip(3 * kDay);
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::OfflineDay(), 2);
    EXPECT_EQ(logins, (std::vector{true, false, true, true}));

    CrashAndRestart();
    EXPECT_FALSE(LogIn());
    EXPECT_FALSE(UserData::FirstLoginDay());
    // Three different dates had a login. The second login of the first day and the one after the
    // kill add nothing.
    EXPECT_EQ(UserData::LoginDay(), 3);
}

TEST_F(ConnectedPlayerTest, ASecondCheckWhileTheTimerMovesIsASameDayLogin) {
    Await(SynchronizableTime::CacheTimes(UserData::UserId()));
    const Task<bool> first = UserData::Ins().UpdateLogin();
    // Started before the first check is awaited, so both are under way together. Only one of them
    // may count the day.
    const Task<bool> second = UserData::Ins().UpdateLogin();
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
    EXPECT_EQ(UserData::LoginDay(), 1);
}

// The parameter chooses the world, "offline" or "connected", and the same expectations must hold
// in both.
class TimerTest : public SamplePlayerTest, public testing::WithParamInterface<const char*> {
protected:
    TimerTest() : SamplePlayerTest(GetParam()) {}
};

TEST_P(TimerTest, MovesCountFromNowOrFromMidnight) {
    // One minute before midnight at the end of the longest kind of month. Ninety seconds lead to
    // 00:00:30, two weeks to 14 February, and one month to the 28th, as February has no 31st. The
    // undefined period type counts as a month.
    Calendar::Ins().Set(DateTime(2026, 1, 31, 23, 59));
    const std::pair<PeriodConfig, DateTime> moves[] = {
        {{PeriodType::Second, 90}, DateTime(2026, 2, 1, 0, 0, 30)},
        {{PeriodType::Day, 1}, DateTime(2026, 2, 1)},
        {{PeriodType::Week, 2}, DateTime(2026, 2, 14)},
        {{PeriodType::Month, 1}, DateTime(2026, 2, 28)},
        {{static_cast<PeriodType>(4), 1}, DateTime(2026, 2, 28)},
    };
    SynchronizableTime timer(5);
    for (const auto& [period, due] : moves) {
        Await(timer.UpdateTime(UserData::UserId(), period));
        // Seconds count from the running clock and need a tolerance. The other periods end at a
        // midnight and compare exactly.
        if (period.type == PeriodType::Second) {
            EXPECT_NEAR((timer.LocalTime() - due).TotalSeconds(), 0, 0.2);
        } else {
            EXPECT_EQ(timer.LocalTime(), due) << EnumName(period.type);
        }
    }

    // Where the date comes from the server, a time set on the device is ignored and the year stays
    // 2026.
    timer.SetLocalTime(DateTime(2030, 1, 1));
    EXPECT_EQ(timer.LocalTime().Year(), GlobalConfig::Ins().SyncDate() ? 2026 : 2030);
}

TEST_P(TimerTest, ThreeDaysAwayAreTwoDaysMissedAndTheNextDayBeginsAtMidnight) {
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::NextDay(), DateTime(2026, 3, 11));
    Skip(3 * kDay);
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::OfflineDay(), 2);
    EXPECT_EQ(UserData::NextDay(), DateTime(2026, 3, 14));
}

TEST_P(TimerTest, ALoginBelongsToTheDayInWhichItBeganAndSoDoTheTimersPushedWithIt) {
    // Seconds before midnight: the batch goes out before it; the batch goes out after it; at midnight itself.
    const struct {
        double early;
        int daysToNextDay;
    } logins[] = {{0.1, 0}, {0.02, 0}, {0, 1}};
    const std::string key = UserData::UserId();
    SynchronizableTime daily(5), weekly(6);
    DateTime midnight(2026, 3, 11);
    for (const auto& [early, daysToNextDay] : logins) {
        SCOPED_TRACE(early);
        Calendar::Ins().Set(midnight.AddSeconds(-early));
        Await(SynchronizableTime::CacheTimes(key));
        // The three start together without waiting, so the day and week timers are pushed along
        // with the login even if midnight passes meanwhile.
        const Task<bool> login = UserData::Ins().UpdateLogin();
        const Task<> day = daily.UpdateTimeByDay(key, 1);
        const Task<> week = weekly.UpdateTimeByWeek(key, 1);
        EXPECT_TRUE(Await(login));
        Await(day);
        Await(week);
        // A login just before midnight on 11 March makes that midnight the next day. One at
        // midnight itself already belongs to the new date, so its next day is a day later.
        const DateTime nextDay = midnight.AddDays(daysToNextDay);
        EXPECT_EQ(UserData::NextDay(), nextDay);
        EXPECT_EQ(daily.LocalTime(), nextDay);
        // The week counts seven days from the login's own date and the next day counts one, which
        // leaves six between them.
        EXPECT_EQ(weekly.LocalTime(), nextDay.AddDays(6));

        const int loginDay = UserData::LoginDay();
        Calendar::Ins().Set(midnight.AddSeconds(kJustAfterMidnight));
        // After an early login this one is the first of a new date and counts. After the login at
        // midnight it is the second of the same date and does not.
        EXPECT_EQ(LogIn(), daysToNextDay == 0) << "the login just after midnight";
        EXPECT_EQ(UserData::LoginDay(), loginDay + (daysToNextDay == 0 ? 1 : 0));
        // Three days on, the next round starts on a date that no login has touched.
        midnight = midnight.AddDays(3);
    }
}

TEST_F(ConnectedPlayerTest, ADayPushLostInAKillIsMadeAgainByTheNextLogin) {
    const DateTime midnight(2026, 3, 11);
    Calendar::Ins().Set(midnight.AddSeconds(-1));
    Await(SynchronizableTime::CacheTimes(UserData::UserId()));
    // The day is counted and saved, and the next day waits for its batch when the game is killed.
    const Task<bool> login = UserData::Ins().UpdateLogin();
    RunFrames();
    CrashAndRestart();

    Calendar::Ins().Set(midnight.AddSeconds(-0.02));
    // The first login was saved before the kill, so the day is not counted again, though the
    // timer's push was lost.
    EXPECT_FALSE(LogIn()) << "the same day still";
    Calendar::Ins().Set(midnight.AddSeconds(kJustAfterMidnight));
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(UserData::LoginDay(), 2);
}

INSTANTIATE_TEST_SUITE_P(OnTheDeviceAndOnTheServer, TimerTest, testing::Values("offline", "connected"));

TEST_F(ConnectedPlayerTest, TheServerIsAskedForATimerOnlyOnceItsAnswerIsFiveSecondsOld) {
    const auto calls = [] { return Faults::Ins().Count("cloud.functions"); };
    const std::string key = UserData::UserId();
    SynchronizableTime timer(5);
    EXPECT_EQ(Await(timer.GetTime(key)), DateTime(2026, 3, 10)) << "the server has never seen it";
    // A timer without a push behind it answers with today's date and costs no call.
    EXPECT_EQ(calls(), 0);

    Await(timer.UpdateTimeBySecond(key, 100));
    Await(timer.GetTime(key));
    // The push was the one call. Its answer is still fresh, so reading the timer right after it
    // asks nothing.
    EXPECT_EQ(calls(), 1);
    // Six seconds make the answer too old. The first read asks again, and the second uses that new
    // answer.
    Skip(6);
    Await(timer.GetTime(key));
    Await(timer.GetTime(key));
    EXPECT_EQ(calls(), 2);
    // 100 seconds less the 6 that were skipped.
    EXPECT_NEAR(timer.DiffSeconds(), 94, 0.2);
}

}  // namespace
}  // namespace pelora
