/*
 * Puts a player through a day on which storage, the document or the timers fail, stall or come
 * back damaged, and checks that nothing earned is lost and no day counts twice. PrepareWorld sets
 * the fault up at each start while the faulty flag is on, so the flag must be changed before the
 * restart it is meant for. One test body runs for each fault in the list at the end, and two
 * single tests cover a crash right after a login and a start without server times.
 */
#include "userdata/sample_player.h"

namespace pelora {
namespace {

struct Fault {
    enum class Kind { Fails, Stalls, Damaged };

    const char* name;
    Kind kind;
    /// The calls that fail or stall, or the class whose entry is damaged.
    const char* what;
};

// GoogleTest builds the name of each case from this output, so fault names may hold only letters,
// digits and underscores.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

/// A connected player has one good day. The next day starts under a fault, which lifts after a while.
class PlayerFaultTest : public ConnectedPlayerTest, public testing::WithParamInterface<Fault> {
protected:
    void PrepareWorld() override {
        if (!faulty) return;
        const Fault& fault = GetParam();
        if (fault.kind == Fault::Kind::Fails) Faults::Ins().Fail(fault.what);
        if (fault.kind == Fault::Kind::Stalls) Faults::Ins().Stall(fault.what);
        if (fault.kind == Fault::Kind::Damaged) DamageEntry(LocalData::EncodeString(fault.what));
    }

    /// As the boot does. It may fail, but `Await` does not let it hang.
    bool TryToStart() {
        try {
            LoadDocument();
            LogIn();
            return true;
        } catch (const ServiceError&) {
            return false;
        }
    }

    // Has to be called again after a restart, before the login that it should pay for.
    void PayForEachNewDay() {
        UserData::Ins().onLogin.Add(*this, [](bool newDay) { Gold().AddValue(newDay ? 100 : 0); });
    }

    bool faulty = false;
};

TEST_P(PlayerFaultTest, LosesNoProgressCountsNoDayTwiceAndNeverHangs) {
    PayForEachNewDay();
    LogIn();
    UserData::SetStat(kStars, 12);
    Hammer().AddAmount(2);

    // The restart must not load the document under the fault, as TryToStart does that and catches
    // the error.
    loadsDocument = false;
    faulty = true;
    Skip(24 * 60 * 60);
    Restart();
    PayForEachNewDay();
    TryToStart();
    // The second try must not count the day or pay for it again if the first got that far.
    TryToStart();
    if (UserData::Ins().RemoteData()) UserData::AddStat(kGems, 5);
    // Depending on the fault, the 5 gems were added or not. What the player saw here is what must
    // come back.
    const StatValue gems = UserData::Stat(kGems);
    Flush();
    // Outlasts the timeout, so that stalled calls have ended before the fault is lifted.
    RunSeconds(Faults::kDefaultTimeout + 1);

    Faults::Ins().Clear();
    EXPECT_TRUE(TryToStart());
    RunSeconds(LocalData::Ins().SaveDataFrequency + 1);
    Flush();
    EXPECT_EQ(SavedEntry("UserData").At("loginDay"), 2);

    // Otherwise PrepareWorld would bring the fault back at the next start.
    faulty = false;
    CrashAndRestart();
    PayForEachNewDay();
    EXPECT_TRUE(TryToStart());
    EXPECT_EQ(UserData::LoginDay(), 2);
    // 50 at first and 100 for each of the two days; a day counted twice would give 350.
    EXPECT_EQ(Gold().Value(), 250);
    EXPECT_EQ(UserData::Stat(kStars), 12);
    EXPECT_EQ(UserData::Stat(kGems), gems);
    EXPECT_EQ(Hammer().Amount(), 10);
}

using enum Fault::Kind;

INSTANTIATE_TEST_SUITE_P(Each, PlayerFaultTest,
                         testing::Values(Fault{"EntryReadFails", Fails, "save.read"},
                                         Fault{"EntryWriteFails", Fails, "save.write"},
                                         Fault{"ProfileDamaged", Damaged, "UserData"},
                                         Fault{"CurrenciesDamaged", Damaged, "UserCurrency"},
                                         Fault{"DocumentReadFails", Fails, "cloud.documents.get"},
                                         Fault{"DocumentReadStalls", Stalls, "cloud.documents.get"},
                                         Fault{"UpdateRejected", Fails, "cloud.documents.update"},
                                         Fault{"UpdateStalls", Stalls, "cloud.documents.update"},
                                         Fault{"TimerFetchFails", Fails, "cloud.functions.syncdate-gets"},
                                         Fault{"TimerMoveFails", Fails, "cloud.functions.syncdate-pushdays"},
                                         Fault{"TimerCallsStall", Stalls, "cloud.functions"}),
                         testing::PrintToStringParamName());

TEST_F(SamplePlayerTest, ACrashJustAfterTheLoginKeepsBothTheDayAndWhatItBrought) {
    RunSeconds(1);
    UserData::Ins().onLogin.Add(*this, [](bool) { Gold().AddValue(100); });
    EXPECT_TRUE(LogIn());
    RunFrames();
    // Day and reward must be kept together: the day alone would lose the 100, and the reward alone
    // would be paid twice.
    CrashAndRestart();
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(Gold().Value(), 150);
}

TEST_F(ConnectedPlayerTest, AStartWithoutServerTimesKeepsTheSavedTimers) {
    LogIn();
    Restart();
    Faults::Ins().Fail("cloud.functions");
    // No new day may be counted without the server's time, and the saved end of the day must stay
    // as it was.
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(UserData::NextDay().Date(), DateTime(2026, 3, 11));
}

}  // namespace
}  // namespace pelora
