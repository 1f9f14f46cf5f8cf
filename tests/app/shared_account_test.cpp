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
    /// with nothing but the sign-in of the first.
    Json Play(const std::string& device, const std::string& commands, const std::string& profile = "connected") {
        namespace fs = std::filesystem;
        const fs::path file = folder.Path() / "data/device.db";
        const fs::path own = folder.Path() / (device + ".db");
        if (fs::exists(own)) {
            fs::copy_file(own, file, fs::copy_options::overwrite_existing);
        } else if (fs::exists(file)) {
            Database(file).Run("DELETE FROM entries");
        }
        ++run_;
        const Outcome outcome = Run(fmt::format(
            "printf '{}state\\n' | halfdozen-drive --data data --profile {} --seed {} --now 2026-03-10T09:{:02}:00 "
            ">all; tail -n 1 all; grep -v '^{{\"ok\":true' all >&2",
            commands, profile, run_, run_));
        EXPECT_EQ(outcome.log, "") << device << ": " << commands;
        fs::copy_file(file, own, fs::copy_options::overwrite_existing);
        const Json state = Json::Parse(outcome.output);
        EXPECT_EQ(state.At("errors").AsInt(), 0);
        return state;
    }

    /// What the level bar shows, and where.
    static std::string Bar(const Json& state) {
        const Json& stats = state.At("stats");
        return Json::Array({stats.At("CurrentMapIndex"), stats.At("Level"), stats.At("Score"), stats.At("MaxScore")})
            .Dump();
    }

    /// The device's own run: board and tray.
    static std::string Board(const Json& state) { return Json::Array({state.At("board"), state.At("tray")}).Dump(); }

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

}  // namespace
}  // namespace pelora
