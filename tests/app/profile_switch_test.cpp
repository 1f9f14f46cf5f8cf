#include "app/programs_test.h"
#include "engine/data/json.h"
#include "platform/local/storage/database.h"

namespace pelora {
namespace {

/// One data folder, played with one launch profile and then the other.
class ProfileSwitchTest : public ProgramsTest {
protected:
    /// The state after the commands, each of which must succeed, of a start an hour after the last.
    Json Play(const std::string& profile, const std::string& commands) {
        ++hour_;
        const Outcome outcome = Run(fmt::format(
            "printf '{}state\\n' | halfdozen-drive --data data {} --seed {} --now 2026-03-10T{:02}:00:00 >all; "
            "tail -n 1 all; grep -v '^{{\"ok\":true' all >&2",
            commands, profile, hour_, hour_));
        EXPECT_EQ(outcome.log, "");
        const Json state = Json::Parse(outcome.output);
        EXPECT_EQ(state.At("errors").AsInt(), 0);
        return state;
    }

    static Json Progress(const Json& state, bool withLocalOnly) {
        const Json& stats = state.At("stats");
        Json progress =
            Json::Object({{"Level", stats.At("Level")}, {"Pie", stats.At("Pie")}, {"coins", state.At("coins")}});
        if (withLocalOnly) {
            progress["Score"] = stats.At("Score");
            progress["board"] = state.At("board");
        }
        return progress;
    }

private:
    int hour_ = 8;
};

TEST_F(ProfileSwitchTest, TheLatestPlayStandsWhicheverProfileMadeItAndTheCloudIsToldOfIt) {
    static constexpr char kConnected[] = "--profile connected";
    const Json first = Play(kConnected, "start\\nplay 5\\nwait 30\\n");
    const Json offline = Play("", "start\\nplay 60\\nwait 30\\n");
    ASSERT_NE(Progress(offline, false), Progress(first, false)) << "nothing was played";

    const Json back = Progress(Play(kConnected, "start\\nwait 5\\n"), true);
    EXPECT_EQ(back, Progress(offline, true)) << back.Dump() << " after " << Progress(offline, true).Dump();

    // A device that has only the sign-in takes it all from the cloud, before a board of its own starts at the
    // account's level.
    Database(folder.Path() / "data/device.db").Run("DELETE FROM entries");
    const Json restored = Progress(Play(kConnected, "settle\\n"), false);
    EXPECT_EQ(restored, Progress(offline, false)) << restored.Dump() << " after " << Progress(offline, false).Dump();
}

}  // namespace
}  // namespace pelora
