#include <map>

#include "app/programs_test.h"
#include "engine/data/json.h"
#include "platform/local/storage/database.h"

namespace pelora {
namespace {

/// Devices signed in to one account. Each keeps its own device file, laid into one data folder for its turn, so that
/// the backend beside it is theirs in common.
class SharedAccountTest : public ProgramsTest {
protected:
    /// The state after the commands, each of which must succeed, on the device of that name. A new device starts
    /// with nothing but the sign-in of the first. A killed device is killed as soon as it has told its state.
    Json Play(const std::string& device, const std::string& commands, const std::string& profile = "connected",
              bool killed = false) {
        const Outcome outcome = RunOn(device, profile, [&](const std::string& drive) {
            const std::string play =
                killed ? fmt::format(
                             "rm -f in out; mkfifo in out; {} <in >out & exec 3>in; printf '{}state\\n' >&3; "
                             "sed '/\"view\"/q' out >all; kill -KILL $!; wait",
                             drive, commands)
                       : fmt::format("printf '{}state\\n' | {} >all", commands, drive);
            return play + "; tail -n 1 all; grep -v '^{\"ok\":true' all >&2";
        });
        EXPECT_EQ(outcome.log, "") << device << ": " << commands;
        const Json state = Json::Parse(outcome.output);
        EXPECT_EQ(state.At("errors").AsInt(), 0);
        return state;
    }

    /// Plays the commands on the device, connected, until a `die` among them kills it, or to their end.
    void PlayUntilKilled(const std::string& device, const std::string& commands) {
        const Outcome outcome = RunOn(device, "connected", [&](const std::string& drive) {
            return fmt::format("printf '{}' | {} >all; grep -v '^{{\"ok\":true' all >&2", commands, drive);
        });
        // The shell tells of the kill.
        EXPECT_TRUE(outcome.log.empty() || outcome.log == "Killed\n") << device << ": " << commands << outcome.log;
    }

    /// Runs the shell command that `script` makes of the driver's command line, with the device's own file in the data
    /// folder, and keeps the file as it leaves it.
    Outcome RunOn(const std::string& device, const std::string& profile,
                  const std::function<std::string(const std::string&)>& script) {
        namespace fs = std::filesystem;
        const fs::path file = folder.Path() / "data/device.db";
        const fs::path own = folder.Path() / (device + ".db");
        if (fs::exists(own)) {
            fs::copy_file(own, file, fs::copy_options::overwrite_existing);
        } else if (fs::exists(file)) {
            // The store's unfinished payments are the other device's own too.
            Database database(file);
            database.Run("DELETE FROM entries");
            database.Run("DELETE FROM purchases");
        }
        ++run_;
        const Outcome outcome =
            Run(script(fmt::format("halfdozen-drive --data data --profile {} --seed {} --now 2026-03-10T{:02}:{:02}:00",
                                   profile, run_, 9 + run_ / 60, run_ % 60)));
        // What a kill left in the file's log is taken in, since only the file itself goes on with the device.
        Database(file).Run("PRAGMA wal_checkpoint(TRUNCATE)");
        fs::copy_file(file, own, fs::copy_options::overwrite_existing);
        return outcome;
    }

    /// What the level bar shows, and where.
    static std::string Bar(const Json& state) {
        const Json& stats = state.At("stats");
        return Json::Array({stats.At("CurrentMapIndex"), stats.At("Level"), stats.At("Score"), stats.At("MaxScore")})
            .Dump();
    }

    /// The device's own run: board and tray.
    static std::string Board(const Json& state) { return Json::Array({state.At("board"), state.At("tray")}).Dump(); }

    /// The path of play: the map, the level, the checkpoint and the best level.
    static std::string Path(const Json& state) {
        const Json& stats = state.At("stats");
        return Json::Array({stats.At("CurrentMapIndex"), stats.At("Level"), stats.At("LevelCheckPoint"),
                            stats.At("PersonalBestLevel")})
            .Dump();
    }

    static int Stat(const Json& state, const char* name) { return state.At("stats").At(name).AsInt(); }

    /// Keeps the account and every device as they are; `Restore` goes back to that.
    void Keep() const { Run("rm -rf kept && mkdir kept && cp *.db kept/ && cp -r data kept/"); }
    void Restore() const { Run("rm -rf data *.db && cp kept/*.db . && cp -r kept/data ."); }

private:
    int run_ = 0;
};

TEST_F(SharedAccountTest, ALevelReachedOnAnotherDeviceBeginsWithItsOwnTargetOnTheBoardLeftHere) {
    const Json left = Play("A", "start\\nplay 20\\n");
    ASSERT_EQ(Bar(left), "[0,1,75,130]");

    const Json other = Play("B", "start\\nset stat Score 130\\nset stat Score 60\\nwait 1\\n");
    ASSERT_EQ(Bar(other), "[0,3,0,80]");

    const Json back = Play("A", "start\\n");
    EXPECT_EQ(Bar(back), "[0,3,0,80]") << "level 1's score and target";
    EXPECT_EQ(Board(back), Board(left));
    EXPECT_EQ(back.At("stats").At("IsGameOver").AsInt(), 0);
}

TEST_F(SharedAccountTest, ANewDeviceBeginsAtTheAccountsLevelAndCostsItNone) {
    const Json left = Play("A", "start\\nplay 32\\nset coins 4321\\nset stat BoosterShovel 7\\nwait 1\\n");
    ASSERT_EQ(Bar(left), "[0,2,6,60]");
    ASSERT_EQ(left.At("stats").At("LevelCheckPoint").AsInt(), 1);

    // The account's level with its target, on a board of its own, and all else of the account.
    const Json fresh = Play("B", "start\\n");
    EXPECT_EQ(Bar(fresh), "[0,2,0,60]");
    EXPECT_EQ(fresh.At("board").Dump(), "{}");
    EXPECT_EQ(fresh.At("coins"), left.At("coins"));
    EXPECT_EQ(fresh.At("stats").At("BoosterShovel").AsInt(), 7);
    EXPECT_EQ(fresh.At("stats").At("Pie"), left.At("stats").At("Pie"));
    EXPECT_EQ(Play("B", "start\\nplay 5\\nwait 1\\n").At("stats").At("Level").AsInt(), 2);

    // The first device goes on with its own run, past the level-up gift that the way to the board opens.
    const Json back = Play("A", "start\\n");
    EXPECT_EQ(Bar(back), Bar(left));
    EXPECT_EQ(back.At("board"), left.At("board"));
}

/// One start of a device, which a kill may end.
struct Turn {
    const char* device;
    const char* commands;
    const char* profile = "connected";
    bool killed = false;
};

struct NoRunCase {
    const char* name;
    std::vector<Turn> turns;
    /// The bar at the last start, on an empty board unless the device's previous turn left it a board.
    const char* bar;
    bool ownBoard = false;
};

constexpr char kToLevel2[] = "start\\nplay 32\\n";
constexpr char kCompleteMap[] = "start\\nset stat Level 16\\nset stat Score 5000\\nsettle\\nwait 2\\n";
/// The level reached at the last of the map, with the map unchanged: as older versions left a cut in the map's end.
constexpr char kMapLeftHalfWay[] =
    "start\\nset stat Level 17\\nset stat PersonalBestLevel 17\\nset stat LevelCheckPoint 13\\nwait 1\\n";
constexpr char kLevelUp[] = "start\\nset stat Score 130\\nwait 1\\n";
/// At level 6, past the checkpoint at 5, no piece fits and the player gives up.
constexpr char kLoseRun[] =
    "start\\nset stat Level 5\\nset stat Level 6\\nset stat PersonalBestLevel 6\\nset board 1,0=BBB--- 2,0=GGG--- "
    "3,0=UUU--- 0,1=GGG--- 1,1=UUU--- 2,1=YYY--- 3,1=MMM--- 0,2=YYY--- 1,2=MMM--- 2,2=PPP--- 3,2=BBB--- 0,3=PPP--- "
    "1,3=BBB--- 2,3=GGG--- 3,3=UUU--- 0,4=GGG--- 1,4=UUU--- 2,4=YYY--- 3,4=MMM--- 0,5=YYY--- 1,5=MMM--- 2,5=PPP--- "
    "3,5=BBB---\\nset tray 0 single MM----\\nset tray 1 single MM----\\ndrop 0 0 0\\nsettle\\ntap closeBtn\\nsettle\\n"
    "tap continueBtn\\nsettle\\n";

void PrintTo(const NoRunCase& row, std::ostream* out) {
    *out << row.name;
}

/// Devices that hold no run of their own take up the account's level: new ones, and one whose run has ended.
class DeviceWithoutRunTest : public SharedAccountTest, public testing::WithParamInterface<NoRunCase> {};

TEST_P(DeviceWithoutRunTest, BeginsWhereTheAccountStands) {
    const std::vector<Turn>& turns = GetParam().turns;
    std::map<std::string, Json> left;
    for (const Turn& turn : turns)
        left.insert_or_assign(turn.device, Play(turn.device, turn.commands, turn.profile, turn.killed));
    const std::string device = turns.back().device;
    const Json start = Play(device, "start\\n");
    EXPECT_EQ(Bar(start), GetParam().bar);
    EXPECT_EQ(start.At("board").Dump(), GetParam().ownBoard ? left.at(device).At("board").Dump() : "{}");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceWithoutRunTest,
    testing::Values(
        NoRunCase{"NewAndKilledInItsBoot", {{"A", kToLevel2}, {"B", "wait 0.3\\n", "connected", true}}, "[0,2,0,60]"},
        NoRunCase{
            "NewAfterPlayingOffline", {{"A", kToLevel2}, {"B", "start\\nplay 3\\n", "offline"}}, "[0,2,0,60]", true},
        NoRunCase{"NewAfterACompletedMap", {{"A", kCompleteMap}, {"B", "settle\\n"}}, "[1,1,0,130]"},
        NoRunCase{"NewInTheNextMap", {{"A", kCompleteMap}, {"A", kLevelUp}, {"B", "settle\\n"}}, "[1,2,0,80]"},
        NoRunCase{
            "TheOneThatCompletedTheMap", {{"A", kCompleteMap}, {"B", kLevelUp}, {"A", "settle\\n"}}, "[1,2,0,80]"},
        NoRunCase{"NewAfterAMapLeftHalfWay", {{"A", kMapLeftHalfWay}, {"B", "settle\\n"}}, "[1,1,0,130]"},
        NoRunCase{"TheOneThatLeftAMapHalfWay",
                  {{"A", kMapLeftHalfWay}, {"B", "settle\\n"}, {"A", "settle\\n"}},
                  "[1,1,0,130]"},
        NoRunCase{"TheOneThatLostItsRun", {{"A", kLoseRun}, {"B", kLevelUp}, {"A", "settle\\n"}}, "[0,7,0,90]"}),
    [](const testing::TestParamInfo<NoRunCase>& info) { return info.param.name; });

/// A drop of the tray's first piece on cell (1, 0) completes the first map.
constexpr char kLastTurnOfTheMap[] =
    "start\\nplay 12\\nsettle\\nset stat Level 16\\nset stat MaxScore 120\\nset stat PersonalBestLevel 16\\n"
    "set stat LevelCheckPoint 13\\nset stat Score 119\\nset board 0,0=PPPPP-\\nset tray 0 single P-----\\nsettle\\n";

TEST_F(SharedAccountTest, AQuitAsAMapIsCompletedKeepsTheNextMapOnEachDevice) {
    Play("A", kLastTurnOfTheMap);
    Keep();
    // The donut completes the last level of the map, and the quit comes while its board is cleared away, or in the
    // moment before the next map shows: the next map is stored already.
    for (const char* quit : {"1.0", "1.5"}) {
        Restore();
        ASSERT_EQ(Bar(Play("A", fmt::format("start\\ndrop 0 1 0\\nwait {}\\n", quit))), "[1,17,134,120]") << quit;

        EXPECT_EQ(Bar(Play("B", "start\\n")), "[1,1,0,130]") << "the cloud heard of the next map at a quit " << quit;
        EXPECT_EQ(Bar(Play("A", "start\\n")), "[1,1,0,130]") << quit;
    }
}

// A is killed after each write and at each tenth of a second from the drop that completes the map to the next map's
// first board; then B starts, then A. Each is at the level before the drop, or at the next map's start: B where the
// cloud has yet to hear of the drop, and A where it has neither written anything of the drop nor shown the level
// reached.
TEST_F(SharedAccountTest, NoDevicePlaysInAMapCompletedWhereverItsEndIsCut) {
    Play("A", kLastTurnOfTheMap);
    Keep();
    constexpr int kWrites = 14;
    constexpr int kTenths = 40;
    // The level reached shows 0.73 s after the drop.
    constexpr int kShownTenths = 8;
    struct Cut {
        /// The commands of A up to the drop and after it.
        std::string before, after;
        bool shown;
    };
    std::vector<Cut> cuts;
    for (int write = 1; write <= kWrites; ++write) cuts.push_back({fmt::format("die write {}\\n", write), "", true});
    for (int tenths = 1; tenths <= kTenths; ++tenths)
        cuts.push_back({"", fmt::format("die {:.1f}\\n", tenths / 10.0), tenths >= kShownTenths});
    for (const Cut& cut : cuts) {
        Restore();
        const std::string commands = cut.before + "drop 0 1 0\\n" + cut.after;
        PlayUntilKilled("A", "start\\n" + commands + "settle\\nstart\\nwait 5\\n");
        const std::string other = Bar(Play("B", "start\\n"));
        EXPECT_TRUE(other == "[1,1,0,130]" || other.starts_with("[0,16,")) << "B after " << commands << ": " << other;
        const std::string back = Bar(Play("A", "start\\n"));
        EXPECT_TRUE(back == "[1,1,0,130]" || (!cut.shown && back.starts_with("[0,16,")))
            << "A after " << commands << ": " << back;
    }
}

/// What another device does while the cloud has yet to confirm the turn of a device that was killed.
struct MeanwhileCase {
    const char* name;
    const char* other;
    /// What the other device earned, which stands beside the turn's pay.
    int othersPay;
};

void PrintTo(const MeanwhileCase& row, std::ostream* out) {
    *out << row.name;
}

class KilledBeforeTheCloudAnsweredTest : public SharedAccountTest, public testing::WithParamInterface<MeanwhileCase> {};

TEST_P(KilledBeforeTheCloudAnsweredTest, KeepsItsTurnBesideWhatTheOtherDeviceDid) {
    Play("A", "start\\n");
    Keep();
    // From before the turn is stored to after the cloud has heard of it.
    for (int tenths = 10; tenths <= 22; ++tenths) {
        Restore();
        const std::string cut = fmt::format("killed {:.1f} s after the drop", tenths / 10.0);
        const Json killed =
            Play("A",
                 fmt::format("start\\nset board 0,0=PPPPP-\\nset tray 0 single P-----\\ndrop 0 1 0\\nwait {:.1f}\\n",
                             tenths / 10.0),
                 "connected", true);
        Play("B", GetParam().other);

        const Json back = Play("A", "start\\n");
        const bool kept = back.At("stats").At("MatchCount").AsInt() == 1;
        if (kept) EXPECT_EQ(Board(back), Board(killed)) << cut;
        EXPECT_EQ(back.At("coins").AsInt(), 1000 + (kept ? 5 : 0) + GetParam().othersPay) << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, KilledBeforeTheCloudAnsweredTest,
                         testing::Values(MeanwhileCase{"OnlyStarted", "settle\\nwait 2\\n", 0},
                                         MeanwhileCase{"EarnedCoins",
                                                       "start\\nset board 0,0=PPPPP-\\nset tray 0 single P-----\\n"
                                                       "drop 0 1 0\\nwait 2\\n",
                                                       5}),
                         [](const testing::TestParamInfo<MeanwhileCase>& info) { return info.param.name; });

TEST_F(SharedAccountTest, EachDeviceFollowsTheOthersLevelAndMapAndKeepsItsOwnBoard) {
    const Json a = Play("A", "start\\nplay 5\\n");
    const Json b = Play("B",
                        "start\\nset stat HasRated 1\\nset stat Score 130\\nset stat Score 60\\nset stat Score 80\\n"
                        "set stat Score 90\\nset stat Score 37\\nplay 1\\nwait 1\\n");

    // A run at the checkpoint that the other device reached.
    const Json checkpoint = Play("A", "start\\nplay 1\\nwait 1\\n");
    EXPECT_EQ(checkpoint.At("stats").At("Level").AsInt(), 5);
    EXPECT_EQ(checkpoint.At("stats").At("LevelCheckPoint").AsInt(), 5);
    EXPECT_EQ(checkpoint.At("stats").At("MaxScore").AsInt(), 80);
    EXPECT_NE(Board(checkpoint), Board(a)) << "a move was made";
    const Json same = Play("B", "start\\nset stat CurrentMapIndex 1\\nwait 1\\n");
    EXPECT_EQ(same.At("stats").At("Score"), b.At("stats").At("Score")) << "the level of its own run";
    EXPECT_EQ(Board(same), Board(b));

    // Only the map.
    const Json map = Play("A", "start\\n");
    EXPECT_EQ(Bar(map), "[1,5,0,110]");
    EXPECT_EQ(Board(map), Board(checkpoint));

    // The map completed elsewhere ended that run, and the next begins at the new map's checkpoint.
    Play("B", "start\\nset stat Level 20\\nset stat Score 5000\\nsettle\\nwait 2\\n");
    const Json next = Play("A", "start\\n");
    EXPECT_EQ(Bar(next), "[2,1,0,140]");
    EXPECT_EQ(next.At("board").Dump(), "{}");

    // What the device plays without the cloud is the later, and stays.
    const Json offline = Play("A", "start\\nplay 20\\n", "offline");
    ASSERT_GT(offline.At("stats").At("Score").AsInt(), 0);
    const Json connected = Play("A", "start\\n");
    EXPECT_EQ(Bar(connected), Bar(offline));
    EXPECT_EQ(Board(connected), Board(offline));
}

// The shuffle's payment reaches the cloud, and the quit comes before its answer. The other device then earns the coins
// back, to what the first device knew before it paid: the payment is the first device's own, known by its mark, and is
// not sent again over the other device's coins.
TEST_F(SharedAccountTest, APaymentThatArrivedWithoutItsAnswerIsNotSentAgainOverTheOtherDevicesLaterCoins) {
    constexpr int kShuffle = 100;
    const int before = Play("A", "start\\nplay 3\\nwait 3\\ntap shuffleBtn\\n").At("coins").AsInt() + kShuffle;
    Play("B", fmt::format("settle\\nset coins {}\\nwait 3\\n", before));
    EXPECT_EQ(Play("A", "settle\\n").At("coins").AsInt(), before);
}

// The level up to the checkpoint at 5 is stored and sent as the quit comes; the other device completes the map, which
// puts the checkpoint back at 1, where the first device knew it. That device takes the next map up whole.
TEST_F(SharedAccountTest, ACheckpointThatArrivedWithoutItsAnswerIsNotSentAgainIntoTheNextMap) {
    Play("A", "start\\nset stat Level 4\\nset stat PersonalBestLevel 4\\nwait 2\\n");
    Keep();
    // The level up is stored 1.4 s after the drop.
    for (const char* quit : {"1.4", "1.5"}) {
        Restore();
        const Json up =
            Play("A", fmt::format("start\\nset stat MaxScore 100\\nset stat Score 99\\nset board 0,0=PPPPP-\\n"
                                  "set tray 0 single P-----\\nsettle\\ndrop 0 1 0\\nwait {}\\n",
                                  quit));
        ASSERT_EQ(Path(up), "[0,5,5,5]") << quit;
        Play("B", kCompleteMap);
        EXPECT_EQ(Path(Play("A", "settle\\n")), "[1,17,1,1]") << quit;
    }
}

// A buys a booster before a run and is killed after each of the purchase's writes, its upload among them; B plays six
// moves from what the cloud holds. A's purchase is paid for, and B's earnings stand beside it.
TEST_F(SharedAccountTest, ABoosterBoughtBeforeAKillIsPaidForBesideTheOtherDevicesEarnings) {
    constexpr int kHammer = 400;
    Play("A", "settle\\nset stat BoosterHammer 0\\nwait 3\\n");
    Keep();
    for (int write = 1; write <= 4; ++write) {
        Restore();
        PlayUntilKilled(
            "A", fmt::format("settle\\ntap playBtn\\nsettle\\ndie write {}\\ntap buyHammerBtn\\nwait 3\\n", write));
        const Json other = Play("B", "settle\\nstart\\nplay 6\\nwait 3\\n");
        const Json back = Play("A", "settle\\n");
        EXPECT_EQ(Stat(back, "BoosterHammer"), 1) << write;
        EXPECT_EQ(back.At("coins").AsInt(), other.At("coins").AsInt() - kHammer * (1 - Stat(other, "BoosterHammer")))
            << "killed after write " << write;
    }
}

// A buys the starter pack and is killed after each of its writes; B plays six moves. The pack comes whole, its coins
// beside B's earnings.
TEST_F(SharedAccountTest, AStarterPackBoughtBeforeAKillComesWholeBesideTheOtherDevicesEarnings) {
    Play("A", "start\\nplay 3\\nwait 3\\n");
    Keep();
    for (int write = 1; write <= 7; ++write) {
        Restore();
        PlayUntilKilled(
            "A",
            fmt::format("start\\ntap addCoinBtn\\nwait 0.3\\ndie write {}\\ntap buyStarterPackBtn\\nwait 3\\n", write));
        const Json other = Play("B", "start\\nplay 6\\nwait 3\\n");
        const Json back = Play("A", "settle\\n");
        const bool arrived = Stat(other, "Skipits") == 3;
        EXPECT_EQ(Stat(back, "Skipits"), 3) << write;
        EXPECT_EQ(Stat(back, "BoosterHammer"), 5) << write;
        EXPECT_EQ(back.At("coins").AsInt(), other.At("coins").AsInt() + (arrived ? 0 : 3000))
            << "killed after write " << write;
    }
}

/// No piece fits the full board, and the player gives the run up, at whatever level it is.
constexpr char kGiveUpARun[] =
    "start\\nset board 1,0=BBB--- 2,0=GGG--- 3,0=UUU--- 0,1=GGG--- 1,1=UUU--- 2,1=YYY--- 3,1=MMM--- 0,2=YYY--- "
    "1,2=MMM--- 2,2=PPP--- 3,2=BBB--- 0,3=PPP--- 1,3=BBB--- 2,3=GGG--- 3,3=UUU--- 0,4=GGG--- 1,4=UUU--- 2,4=YYY--- "
    "3,4=MMM--- 0,5=YYY--- 1,5=MMM--- 2,5=PPP--- 3,5=BBB---\\nset tray 0 single MM----\\nset tray 1 single MM----\\n"
    "drop 0 0 0\\nsettle\\ntap closeBtn\\nsettle\\ntap continueBtn\\nsettle\\nstart\\nwait 2\\n";

// A completes the first map and is killed after each write of that turn; B gives up a run, which takes it back to the
// checkpoint. A's next start is at rest in the next map whole, or where B left the first one whole: never a mix.
TEST_F(SharedAccountTest, AMapEndCutByAKillStandsWholeBesideARunLostElsewhere) {
    Play("A", kLastTurnOfTheMap);
    Keep();
    constexpr int kWrites = 14;
    for (int write = 1; write <= kWrites; ++write) {
        Restore();
        PlayUntilKilled("A", fmt::format("start\\ndie write {}\\ndrop 0 1 0\\nsettle\\nwait 3\\n", write));
        const std::string other = Path(Play("B", kGiveUpARun));
        const std::string back = Path(Play("A", "settle\\n"));
        EXPECT_TRUE(back == "[1,17,1,1]" || back == "[1,1,1,1]" || (back == "[0,13,13,16]" && back == other))
            << "killed after write " << write << ": " << back << ", the other device left " << other;
    }
}

// A plays without the cloud after B has played: at A's next connected start, both devices' play stands.
TEST_F(SharedAccountTest, PlayWithoutTheCloudJoinsWhatAnotherDevicePlayedMeanwhile) {
    constexpr int kHammer = 400;
    Play("A", "settle\\nset stat BoosterHammer 0\\nwait 3\\n");
    const Json other = Play("B", "settle\\nstart\\nplay 6\\nwait 3\\n");
    ASSERT_EQ(
        Stat(Play("A", "settle\\ntap playBtn\\nsettle\\ntap buyHammerBtn\\nwait 1\\n", "offline"), "BoosterHammer"), 1);
    const Json back = Play("A", "settle\\nwait 3\\n");
    EXPECT_EQ(back.At("coins").AsInt(), other.At("coins").AsInt() - kHammer);
    EXPECT_EQ(Stat(back, "BoosterHammer"), 1);
    const Json again = Play("B", "settle\\n");
    EXPECT_EQ(again.At("coins"), back.At("coins"));
    EXPECT_EQ(Stat(again, "BoosterHammer"), 1);
}

}  // namespace
}  // namespace pelora
