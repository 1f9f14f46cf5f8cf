// Lets the monkey play a range of seeds, each in a process of its own, so that a crash or a hang ends only that seed.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "monkey/monkey.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

/// Processor time, far above what the slowest build needs: only an endless loop gets there.
constexpr double kCpuSecondsPerGameSecond = 5;

struct Options {
    int firstSeed = 1;
    int seeds = 1;
    double minutes = 10;
    int jobs = 1;
    std::string profile;
    fs::path folder;
    /// In a folder chosen with `--data`, the journeys of clean seeds stay too.
    bool keepsAll = false;
};

std::optional<Options> ParseOptions(std::vector<std::string> arguments) {
    using Text = const std::string&;
    Options options;
    // The lambdas write straight into `options` while the line is parsed; the common options come
    // back in `launch`.
    const auto launch = ParseCommandLine(
        "halfdozen-monkey", "Plays at random, to find crashes and dead ends.", std::move(arguments),
        {{"--seed", "N", "The first seed (default: 1)", [&](Text text) { options.firstSeed = Arguments(text).Int(); }},
         {"--seeds", "N", "How many to play (default: 1)", [&](Text text) { options.seeds = Arguments(text).Int(); }},
         {"--minutes", "M", "Game time for each (default: 10)",
          [&](Text text) { options.minutes = Arguments(text).Number(); }},
         {"--jobs", "N", "How many at once (default: 1)", [&](Text text) { options.jobs = Arguments(text).Int(); }}});
    if (!launch) return std::nullopt;
    if (options.seeds < 1 || options.jobs < 1 || options.minutes <= 0) {
        throw std::invalid_argument("--seeds, --minutes and --jobs must be above 0");
    }
    if (!launch->contentFolder.empty()) throw std::invalid_argument("the monkey plays the game's own content");

    options.profile = launch->profile;
    // Decided by whether a data folder was given, before the temporary folder stands in for a
    // missing one.
    options.keepsAll = !launch->dataFolder.empty();
    const fs::path parent = options.keepsAll ? launch->dataFolder : fs::temp_directory_path();
    fs::create_directories(parent);
    std::string folder = parent / "halfdozen-monkey-XXXXXX";
    // Replaces the X's in the string itself, so each run gets a new folder, even when several
    // share one parent.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    options.folder = folder;
    return options;
}

fs::path DataOf(const Options& options, int seed) {
    return options.folder / fmt::format("data_{}", seed);
}

fs::path JourneyOf(const Options& options, int seed) {
    return options.folder / fmt::format("seed_{}.journey", seed);
}

int PlaySeed(const Options& options, int seed) {
    const double seconds = options.minutes * 60;
    // Ten minutes are 600 seconds of game time, which allow 60 + 600 * 5 = 3060 seconds of
    // processor time. Time spent waiting does not count.
    const auto cpuSeconds = static_cast<rlim_t>(60 + seconds * kCpuSecondsPerGameSecond);
    const rlimit limit{cpuSeconds, cpuSeconds};
    // Set in the child, so it binds this seed alone. Soft and hard limit are equal, and a child
    // that reaches them is ended by a signal, which Collect reports as a failure.
    setrlimit(RLIMIT_CPU, &limit);

    return RunProgram(fmt::format("seed {}", seed), [&] {
        // Without a chosen profile, odd seeds play offline and even ones connected, so the seed
        // alone still settles the whole run.
        const std::string profile = !options.profile.empty() ? options.profile : seed % 2 ? "offline" : "connected";
        RecordedGame game(seed, profile, DataOf(options, seed), JourneyOf(options, seed));
        Monkey(game, seed).Play(seconds);
    });
}

/// Waits for one of the running seeds to end, reports it, and says whether it was clean.
bool Collect(const Options& options, std::map<pid_t, int>& running) {
    int status = 0;
    // Needs at least one running child: with none, `wait` gives -1 and there is no entry to take
    // out. Taking the entry out also frees the place for the next seed.
    const int seed = running.extract(wait(&status)).mapped();
    // A child ended by a signal has not exited, so a crash counts as a failure just like an exit
    // code other than success.
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    // The data goes in either case; the journey of a failed seed stays, as that is what plays it
    // again.
    fs::remove_all(DataOf(options, seed));
    if (clean) {
        if (!options.keepsAll) fs::remove(JourneyOf(options, seed));
        fmt::print("seed {}: clean\n", seed);
    } else {
        fmt::print("seed {}: FAILED; to see it again, play {}\n", seed, JourneyOf(options, seed).string());
    }
    // Empties the buffer before the next fork. The child would otherwise inherit the unprinted
    // text and print it a second time as it exits.
    std::fflush(stdout);
    return clean;
}

void PlayAll(const Options& options) {
    std::map<pid_t, int> running;
    int clean = 0;
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        // With two jobs, seeds 1 and 2 start at once and seed 3 waits until either ends, so
        // reports may come out of order.
        if (std::ssize(running) == options.jobs) clean += Collect(options, running);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        // Leaving by `exit` lets the leak check run.
        if (child == 0) std::exit(PlaySeed(options, seed));
        running[child] = seed;
    }
    while (!running.empty()) clean += Collect(options, running);

    const std::string summary = fmt::format("{} of {} seeds ran clean", clean, options.seeds);
    // Throws before the folder is removed, so that the journeys of the failed seeds are still
    // there to play.
    if (clean < options.seeds) throw std::runtime_error(summary);
    if (!options.keepsAll) fs::remove_all(options.folder);
    fmt::print("{}\n", summary);
}

}  // namespace
}  // namespace pelora

int main(int argc, char** argv) {
    return pelora::RunProgram("halfdozen-monkey", [&] {
        // Skips the program's name. Where parsing gives no options, nothing is played.
        if (const auto options = pelora::ParseOptions({argv + 1, argv + argc})) pelora::PlayAll(*options);
    });
}
