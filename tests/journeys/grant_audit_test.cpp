/*
 * Checks the ledger that tells whether a granted booster was lost or noted twice, across looks,
 * quits and kills. The first two tests hand it made-up states through `Audit`, in order, so that a
 * launch can be faulted for what the one before it left. The last test reads the states from a
 * running game instead, with one ledger that outlives each boot. Throughout, the counts of granted
 * and used boosters belong to a launch, while the notes are what a run carries from one launch to
 * the next.
 */
#include "monkey/grant_audit.h"

#include "support/game_test.h"

namespace pelora {
namespace {

/// One look of the monkey's ledger at the game: at a rest, away from one, or just before a quit or a kill, in a
/// launch whose boot has loaded the run or not.
struct Look {
    enum Kind { kRest, kAway, kEnd, kEndUnloaded } kind;
    // Ignored for `kEndUnloaded`, where the ledger is told that there was no run to read; the
    // cases put `kNone` there.
    GrantsShown shown;
};

// Plays the looks into one new ledger and stops at the first fault, so the looks after it are
// never judged. A case that expects a fault passes whichever of its looks raises it, as long as
// the words match.
std::optional<GrantFault> Audit(const std::vector<Look>& looks) {
    GrantAudit audit;
    for (const Look& look : looks) {
        std::optional<GrantFault> fault;
        switch (look.kind) {
            case Look::kRest: fault = audit.Look(look.shown, true); break;
            case Look::kAway: fault = audit.Look(look.shown, false); break;
            case Look::kEnd: fault = audit.End(look.shown); break;
            case Look::kEndUnloaded: fault = audit.End(std::nullopt); break;
        }
        if (fault) return fault;
    }
    return std::nullopt;
}

// Nothing noted and nothing counted. After a `kEnd` it stands for a launch to which no grant came
// back.
const GrantsShown kNone;
/// A hammer granted on a board that cannot take it yet.
const GrantsShown kHammerWaits{.noted = {"BoosterHammer"}, .granted = 1, .waiting = {"BoosterHammer"}};
/// The hammer at work: counted as used, and noted until its effect is stored.
const GrantsShown kHammerAtWork{.noted = {"BoosterHammer"}, .granted = 1, .used = 1};
/// The hammer that a launch before granted, armed again.
const GrantsShown kHammerResumed{.noted = {"BoosterHammer"}, .armed = "BoosterHammer"};

TEST(GrantAuditTest, FindsEveryGrantLostAndNoneWhereAGrantIsKept) {
    // One granted, none used and none noted: the ledger expects 0 + 1 - 0 = 1 note and finds 0.
    const GrantsShown lostUnused{.granted = 1};
    // At rest, the notes must equal those at the launch, plus the granted, less the used. Away
    // from rest there may be more, since a used booster stays noted until its effect is stored: in
    // the case with the pinwheel, 1 + 2 - 3 = 0 are due, yet two are noted and it passes. A kill
    // can bring such a note back, so after one granted and one used the next launch may begin with
    // one note or none, but not two.
    const struct {
        const char* story;
        std::vector<Look> looks;
        /// Words of the fault, or empty where there is none.
        std::string fault;
    } cases[] = {
        {"waits, then is used", {{Look::kRest, kHammerWaits}, {Look::kRest, {.granted = 1, .used = 1}}}, ""},
        {"waits across a kill",
         {{Look::kRest, kHammerWaits}, {Look::kEnd, kHammerWaits}, {Look::kRest, kHammerResumed}},
         ""},
        {"is cut short at work by a kill, and comes back",
         {{Look::kAway, kHammerAtWork}, {Look::kEnd, kHammerAtWork}, {Look::kRest, kHammerResumed}},
         ""},
        {"is used and stored before a kill", {{Look::kEnd, {.granted = 1, .used = 1}}, {Look::kRest, kNone}}, ""},
        {"is cut short at work by a kill after the run in play dropped its note, and comes back",
         {{Look::kAway, kHammerAtWork}, {Look::kEnd, {.granted = 1, .used = 1}}, {Look::kRest, kHammerResumed}},
         ""},
        {"comes back so, and is used at once",
         {{Look::kEnd, {.granted = 1, .used = 1}}, {Look::kRest, {.used = 1}}},
         ""},
        {"is used, and waits to be stored with the effect of the next booster",
         {{Look::kEnd, kHammerWaits},
          {Look::kAway, {.noted = {"BoosterPinwheel", "BoosterPaint"}, .granted = 2, .used = 3}}},
         ""},
        {"waits through a launch that never loaded the run",
         {{Look::kEnd, kHammerWaits}, {Look::kEndUnloaded, kNone}, {Look::kRest, kHammerResumed}},
         ""},

        {"is never noted", {{Look::kRest, lostUnused}}, "a booster granted since the last look is lost"},
        {"waits unnoted",
         {{Look::kRest, {.granted = 1, .waiting = {"BoosterHammer"}}}},
         "the granted BoosterHammer is lost, armed or waiting but not noted with the run"},
        {"goes unused", {{Look::kRest, kHammerWaits}, {Look::kRest, lostUnused}}, "the granted BoosterHammer is lost"},
        {"goes unused at work", {{Look::kAway, kHammerWaits}, {Look::kAway, lostUnused}}, "BoosterHammer is lost"},
        {"goes at a restart", {{Look::kEnd, kHammerWaits}, {Look::kRest, kNone}}, "the granted BoosterHammer is lost"},
        {"goes at a launch that never loaded the run",
         {{Look::kEnd, kHammerWaits}, {Look::kEndUnloaded, kNone}, {Look::kRest, kNone}},
         "BoosterHammer is lost"},
        {"is noted twice",
         {{Look::kRest, {.noted = {"BoosterHammer", "BoosterHammer"}, .granted = 1}}},
         "noted once too often"},
        {"comes back twice after a kill",
         {{Look::kEnd, {.granted = 1, .used = 1}}, {Look::kRest, {.noted = {"BoosterHammer", "BoosterHammer"}}}},
         "noted once too often"},
    };
    for (const auto& each : cases) {
        const std::optional<GrantFault> fault = Audit(each.looks);
        if (each.fault.empty()) {
            // The message is read only if the expectation fails, which is when there is a fault to
            // read.
            EXPECT_FALSE(fault) << "a grant that " << each.story << ": " << fault->message;
        } else {
            // An assertion, as the next line reads through `fault`; a case without its fault
            // therefore ends the test before the cases after it.
            ASSERT_TRUE(fault) << "a grant that " << each.story;
            EXPECT_THAT(fault->message, testing::HasSubstr(each.fault)) << "a grant that " << each.story;
        }
    }
}

// The journey that a failing seed leaves fails at the same state, and says what the ledger expected.
TEST(GrantAuditTest, SaysWhatTheLedgerExpectedAndWritesACheckThatFails) {
    // The hammer came over from the launch before, so `granted` counts the paint alone.
    const GrantsShown paintWaits{.noted = {"BoosterHammer", "BoosterPaint"},
                                 .granted = 1,
                                 .armed = "BoosterHammer",
                                 .waiting = {"BoosterPaint"}};
    // The hammer is gone from the notes while `used` is still 0, so no use accounts for it.
    const GrantsShown hammerLost{.noted = {"BoosterPaint"}, .granted = 1, .waiting = {"BoosterPaint"}};
    const std::optional<GrantFault> fault =
        Audit({{Look::kEnd, kHammerWaits}, {Look::kRest, paintWaits}, {Look::kRest, hammerLost}});
    ASSERT_TRUE(fault);
    EXPECT_EQ(
        fault->message,
        "the granted BoosterHammer is lost, gone from the run since the last look: the ledger expects 2 noted with "
        "the run (1 at the launch, 1 granted since and 0 used), and the run notes 1 (BoosterPaint); armed: none, "
        "waiting: BoosterPaint");
    // One note would be right if 1 + 1 - used = 1, that is, with one used. The state has none
    // used, so the check fails there, as a journey that reproduces the loss must.
    EXPECT_EQ(fault->check, "expect grants.used == 1");

    const std::optional<GrantFault> atWork = Audit({{Look::kAway, kHammerWaits}, {Look::kEnd, {.granted = 1}}});
    ASSERT_TRUE(atWork);
    // Away from rest a used booster may still be noted, so the missing note proves only a lower
    // bound on the uses, hence `>=` rather than `==`.
    EXPECT_EQ(atWork->check, "expect grants.used >= 1");
}

// The ledger reads the driver's own answers: a grant that waits for a dish through a kill, and one that a kill cuts
// short at work, are kept.
TEST_F(GameTest, TheMonkeysLedgerKeepsAGrantThatWaitsOrIsCutShortThroughAKill) {
    GrantAudit audit;
    const auto look = [&](bool atRest) { return audit.Look(GrantsShown::Read(State()), atRest); };
    // The ledger must see the state before `Boot`, which replaces the game without a quit. Only
    // the fault found at the end is returned; what the new launch brought back is judged by the
    // next `look`.
    const auto kill = [&] {
        std::optional<GrantFault> fault = audit.End(GrantsShown::Read(State()));
        Boot();
        Drive("tap playBtn");
        Drive("settle");
        return fault;
    };
    // Turns the result into text, so that a failed comparison prints the ledger's own message.
    const auto noFault = [](const std::optional<GrantFault>& fault) { return fault ? fault->message : "none"; };

    Boot();
    Drive("start");
    // Without cells the command leaves the board bare, which is what makes the hammer wait.
    Drive("set board");
    EXPECT_EQ(Drive("booster Hammer").At("waits").AsText(), "the board holds no dish");
    Drive("settle");
    EXPECT_EQ(noFault(look(true)), "none");
    EXPECT_EQ(noFault(kill()), "none");
    EXPECT_EQ(State().At("grants").At("waiting"), Json::Array({"BoosterHammer"}));
    EXPECT_EQ(noFault(look(true)), "none");

    Drive("set board 0,0=PP----");
    Drive("settle");
    Drive("pick 0 0");
    // Stops while the hammer is at work, before its effect is stored, so this look is not one at
    // rest. The kill that follows must bring the hammer back armed.
    Drive("wait 0.5");
    EXPECT_EQ(noFault(look(false)), "none");
    EXPECT_EQ(noFault(kill()), "none");
    EXPECT_EQ(State().At("grants").At("armed"), "BoosterHammer");
    Drive("pick 0 0");
    Drive("settle");
    // Once the effect is stored the note goes with it, and the ledger accepts the empty notes
    // because the use is counted.
    EXPECT_EQ(State().At("stored").At("boosters"), Json::Array());
    EXPECT_EQ(noFault(look(true)), "none");
}

}  // namespace
}  // namespace pelora
