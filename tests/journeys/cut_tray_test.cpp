#include "support/game_test.h"

namespace pelora {
namespace {

/// Plays the same moments on a new data folder each round, so that each round deals the same pieces as the one before,
/// and cuts them short with a quit or a kill.
class CutTrayTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr double kStep = 0.1;

    struct Moments {
        std::vector<std::string> arrange;
        /// The command after which the cut comes, at each step from the first to the last.
        std::string act;
        int first;
        int steps;
    };

    /// The board and the tray.
    Json Run() {
        const Json state = State();
        return Json::Object({{"board", state.At("board")}, {"tray", state.At("tray")}});
    }

    static bool Whole(const Json& run) { return std::ranges::none_of(run.At("tray").Items(), &Json::IsNull); }
    static bool Empty(const Json& run) { return std::ranges::all_of(run.At("tray").Items(), &Json::IsNull); }

    /// Plays the moments up to the act on a new data folder, and gives the run before it.
    Json Begin(const Moments& moments) {
        driver.reset();
        DestroyWorld();
        std::filesystem::remove_all(options.launch.dataFolder);
        std::filesystem::create_directories(options.launch.dataFolder);
        options.now = DateTime::Parse("2026-03-10T09:00:00");
        Boot();
        for (const std::string& command : moments.arrange) Drive(command);
        Json before = Run();
        Drive(moments.act);
        return before;
    }

    /// Once the uncut play has dealt its tray, each cut comes back with that tray. Before, it comes back with the run
    /// before the act, or, where that had no tray, with a whole tray that the start deals.
    void ExpectCutsWhole(const Moments& moments) {
        Begin(moments);
        int dealtAt = 0;
        while (!Whole(Run()) && dealtAt < moments.steps) {
            Drive(fmt::format("wait {}", kStep));
            ++dealtAt;
        }
        Drive("settle");
        const Json played = Run();
        ASSERT_TRUE(Whole(played));
        for (const bool kill : {false, true}) {
            for (int step = moments.first; step <= moments.steps; ++step) {
                SCOPED_TRACE(
                    fmt::format("{} {:.1f} s after {}", kill ? "a kill" : "a quit", step * kStep, moments.act));
                const Json before = Begin(moments);
                for (int each = 0; each < step; ++each) Drive(fmt::format("wait {}", kStep));
                kill ? Boot() : Restart();
                Drive("start");
                const Json after = Run();
                if (step >= dealtAt) {
                    EXPECT_TRUE(after == played) << after.Dump();
                } else if (Empty(before)) {
                    EXPECT_TRUE(Whole(after)) << after.Dump();
                } else {
                    EXPECT_TRUE(after == before || after == played) << after.Dump();
                }
            }
        }
    }
};

TEST_P(CutTrayTest, ATrayIsWholeAfterACutWhileItIsDealt) {
    options.launch.profile = GetParam();
    {
        SCOPED_TRACE("the refill after the tray's last piece");
        ExpectCutsWhole({{"start", "set board 3,5=MM----", "set tray 0 single PP----", "set tray 1 empty",
                          "set tray 2 empty", "settle"},
                         "drop 0 0 0",
                         0,
                         10});
    }
    {
        SCOPED_TRACE("a new player's first tray");
        ExpectCutsWhole({{"settle", "tap playBtn", "wait 0.5"}, "tap continueBtn", 12, 22});
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, CutTrayTest, testing::Values("offline", "connected"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pelora
