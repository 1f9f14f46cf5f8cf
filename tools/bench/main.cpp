// Measures the game at 540 x 960, off screen, from a new data folder. The figures mean something only for a release
// build on a quiet machine.

#include <fmt/format.h>
#include <unistd.h>

#include "bench/measures.h"
#include "driver/driver.h"
#include "driver/game_state.h"
#include "engine/desktop/main_loop.h"
#include "engine/graphics/visual.h"
#include "engine/input/hit_test.h"
#include "engine/ui/button.h"

namespace pelora::bench {
namespace {

/// How long each measurement goes on.
struct Effort {
    // One round fires three boosters, each at a freshly filled board.
    int boosterRounds = 4;
    // MeasureIdle measures for this long, after a warm-up of two fifths as much: with 5, 2 s and
    // then 5 s.
    double stillSeconds = 5;
    // Minutes on the game's clock, which the driver can run ahead of the wall clock;
    // MeasureLongPlay splits them into six equal stretches.
    double gameMinutes = 60;
};

/// Every cell taken, and no two neighbours sharing a colour, so that nothing sorts itself away.
std::string FullBoard() {
    std::string command = "set board";
    for (int x = 0; x < 4; ++x) {
        // A step to a side neighbour changes x + y by one, so the two fillings alternate like a
        // chessboard: 0,0 gets UUYYM- and 0,1 gets PPBBG-. They have no letter in common.
        for (int y = 0; y < 6; ++y) command += fmt::format(" {},{}={}", x, y, (x + y) % 2 ? "PPBBG-" : "UUYYM-");
    }
    return command;
}

// Takes the measurements on one driver, so each starts from the state that the one before left.
// TimeFrame gathers the samples that MeasureFrames sums up at its end.
class Bench {
public:
    Bench(World& world, const DriverOptions& options, Effort effort) : driver_(world, options), effort_(effort) {}

    // Has to come first, since both figures count from the start of the process and would take in
    // the time of anything run earlier.
    void MeasureLaunch() {
        Window& window = driver_.GetWindow();
        window.Present();
        window.WaitUntilDrawn();
        fmt::print("first drawn frame             {:.0f} ms after launch\n", ProcessAgeMilliseconds());
        RunInRealTime([&] { return Tappable("playBtn"); });
        fmt::print("main screen                   {:.0f} ms after launch\n", ProcessAgeMilliseconds());
    }

    void MeasureIdle(std::string_view what) {
        Stopwatch warmUp;
        // Lets what is left of the start-up or the last move die down before the processor time is
        // first read.
        RunInRealTime([&] { return warmUp.Milliseconds() > effort_.stillSeconds * 400; });
        const double cpu = CpuMilliseconds();
        Stopwatch wall;
        RunInRealTime([&] { return wall.Milliseconds() > effort_.stillSeconds * 1e3; });
        // Processor time over wall time: 250 ms spent in 5000 ms gives 5.0%. The time is summed
        // over all threads, so it can pass 100%.
        fmt::print("{:<30}{:.1f}% of one core\n", what, 100 * (CpuMilliseconds() - cpu) / wall.Milliseconds());
    }

    void ReachBoard() {
        Run("start");
        Run("play 3");
    }

    void MeasureFrames() {
        for (int round = 0; round < effort_.boosterRounds; ++round) {
            for (const std::string_view booster : {"Hammer", "Scissors", "PipingBag"}) {
                Run("start");
                Run("set stat Score 0");
                Run(FullBoard());
                Run(fmt::format("booster {}", booster));
                Run("settle");
                // Shown outside the timing, so that the first timed frame follows one that already
                // had the settled board on screen.
                driver_.GetWindow().Present();
                Run("pick 1 2");
                while (PendingActivity()) TimeFrame();
            }
        }
        fmt::print("game's own work per frame     p50 {:.2f} ms, p99 {:.2f} ms ({} frames)\n", Percentile(own_, 0.5),
                   Percentile(own_, 0.99), own_.size());
        fmt::print("whole frame                   p50 {:.2f} ms, p99 {:.2f} ms\n", Percentile(whole_, 0.5),
                   Percentile(whole_, 0.99));
        fmt::print("draw calls                    at most {}\n", drawCalls_);
    }

    void MeasureLongPlay() {
        constexpr int kSamples = 6;
        const double start = Time::Real();
        double wall = 0;
        for (int sample = 1; sample <= kSamples; ++sample) {
            // Each target counts from the common start, so a turn that overruns one stretch
            // shortens the next instead of adding up. With 60 minutes the targets are 600, 1200
            // and so on to 3600 s. The product is a double, so the division by kSamples drops
            // nothing.
            while (Time::Real() - start < effort_.gameMinutes * 60 * sample / kSamples) {
                Stopwatch turn;
                PlayOn();
                // Only the turns count as wall time; the Present below is left out.
                wall += turn.Milliseconds();
                driver_.GetWindow().Present();
            }
            // Each sample is taken from the same scene, after the same wait, so that a rise in
            // nodes or memory from one to the next does not merely reflect the board of the
            // moment.
            Run("start");
            Run("set board");
            Run("wait 5");
            fmt::print("after {:>2.0f} minutes of play      {} nodes, {:.0f} MB resident\n",
                       (Time::Real() - start) / 60, NodeCount(), ResidentMegabytes());
        }
        fmt::print("driver                        {:.0f} times real time\n", (Time::Real() - start) * 1e3 / wall);
        fmt::print("peak memory                   {:.0f} MB resident\n", PeakResidentMegabytes());
    }

    // Throws when the driver refuses a command, so that no figure is taken from a state that was
    // not reached. PlayOn calls Execute itself where a refusal is expected.
    Json Run(std::string_view command) {
        Json answer = driver_.Execute(command);
        if (!answer.At("ok").AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, answer.Dump()));
        return answer;
    }

private:
    void RunInRealTime(const std::function<bool()>& done) {
        MainLoop loop(driver_.GetWindow());
        // The condition is tested before each frame, so none runs if it holds already.
        while (!done()) {
            driver_.RunFrame();
            loop.ShowAndWait();
        }
    }

    // `Present` builds a draw list of its own, so the one that is timed here is left out of the whole.
    void TimeFrame() {
        Window& window = driver_.GetWindow();
        Stopwatch update;
        driver_.RunFrame();
        // Read before the draw list is built, while the stopwatch runs on. With 3 ms of update, 1
        // ms of list and 6 ms of drawing, own_ gets 4 and whole_ gets 9.
        const double updating = update.Milliseconds();
        BuildDrawList();
        own_.push_back(update.Milliseconds());

        Stopwatch drawing;
        window.Present();
        window.WaitUntilDrawn();
        whole_.push_back(updating + drawing.Milliseconds());
        drawCalls_ = std::max(drawCalls_, window.DrawCalls());
    }

    /// A few turns by the bot. When it can make none, a gift is opened, and whatever else came up is tapped away.
    void PlayOn() {
        if (driver_.Execute("play 10").At("ok").AsBool()) return;
        // The answer is ignored, since there may be no gift to pick.
        driver_.Execute("pick gift");
        if (Run("state").At("stats").At("CurrentMapIndex").AsInt() > 0) Run("set stat CurrentMapIndex 0");
        Run("start");
    }

    static bool Tappable(std::string_view name) {
        return std::ranges::any_of(Button::AllActive(), [&](const Button* button) {
            // An active button is not enough: something may still lie over it, so a spot that can
            // be tapped has to be found as well.
            return button->GetNode().Name() == name && FindTapSpot(button->GetNode());
        });
    }

    static int NodeCount() {
        int count = 0;
        // The comma counts the node and then answers false, so that no node ends the walk as a
        // match.
        SceneRoot().Walk(Search::All, [&](Node&) { return ++count, false; });
        return count;
    }

    Driver driver_;
    Effort effort_;
    // One entry for each timed frame, over all boosters and rounds; whole_ grows in step with it.
    std::vector<double> own_;
    std::vector<double> whole_;
    int drawCalls_ = 0;
};

void RunAll(const LaunchOptions& launch, Effort effort) {
    // Declared before the bench, so that it outlives the driver that was given it.
    World world;
    // The fixed seed gives each run the same deals, so that figures can be compared between runs.
    Bench bench(world, {.launch = launch, .seed = 1}, effort);
    bench.MeasureLaunch();
    bench.Run("wait 8");
    bench.MeasureIdle("main screen at rest");
    bench.ReachBoard();
    bench.MeasureIdle("still board");
    bench.MeasureFrames();
    bench.MeasureLongPlay();
}

}  // namespace
}  // namespace pelora::bench

int main(int argc, char** argv) {
    using namespace pelora;
    return RunProgram("halfdozen-bench", [&] {
        bench::Effort effort;
        // One round, 0.05 s of stillness and 0.1 minutes of play, which is 6 s or one second for
        // each sample. The callback writes to effort while the command line is parsed, before
        // RunAll gets it.
        const Flag brief{"--brief", "", "Runs through everything once, too briefly to measure",
                         [&](const std::string&) { effort = {1, 0.05, 0.1}; }};
        auto launch = ParseCommandLine("halfdozen-bench", "Measures the game.", {argv + 1, argv + argc}, {brief});
        if (!launch) return;

        // The benchmark cheats, so it never plays in a player's folder.
        launch->dataFolder = std::filesystem::temp_directory_path() / fmt::format("halfdozen-bench-{}", getpid());
        // False when the folder is there already, so data left under the same process id stops the
        // run instead of being measured.
        if (!std::filesystem::create_directory(launch->dataFolder)) throw std::runtime_error("no fresh data folder");
        bench::RunAll(*launch, effort);
        std::filesystem::remove_all(launch->dataFolder);
    });
}
