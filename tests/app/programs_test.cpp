/*
 * Launches the game, its driver and its benchmark as separate processes and judges them from
 * outside, by exit code, by what they print and by the files they leave. Commands go through Run,
 * whose shell works in the test's own folder, so relative names in a command and paths built on
 * folder.Path() meet there. A launch that must be refused has to exit with 1 and log a single line
 * that names the cause.
 */
#include "app/programs_test.h"

#include <map>

#include "engine/data/json.h"
#include "engine/graphics/texture.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {
namespace {

using testing::HasSubstr;

TEST_F(ProgramsTest, AHopelessLaunchEndsWithOneLine) {
    // Must outlive the loop: the launch with --data held is refused because this process holds
    // that folder.
    const DataFolder held(folder.Path() / "held");
    std::ofstream(folder.Path() / "file") << "not a folder";
    const std::pair<const char*, const char*> launches[] = {
        {"halfdozen --fast", "--fast"},
        {"halfdozen --content missing", "missing"},
        {"halfdozen --data held", "held"},
        {"halfdozen --data file/data", "file/data"},
        {"halfdozen --profile cloudy", "cloudy"},
        {"halfdozen-drive --size big", "number"},
        {"halfdozen --data ''", "--data"},
        {"halfdozen-drive --data '' </dev/null", "--data"},
        {"halfdozen --data file", "file is not a folder"},
        {"halfdozen-drive --data file </dev/null", "file is not a folder"},
    };
    for (const auto& [command, mention] : launches) {
        SCOPED_TRACE(command);
        // A launch that goes on, where it should have ended, ends here.
        const Outcome outcome = Run(fmt::format("timeout 60 {}", command));
        // timeout gives 124 for a program that it had to stop, so a launch that hung cannot pass
        // for a refused one.
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.log, HasSubstr(mention));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameDataSaysSoAndLeavesTheDataAsItFoundIt) {
    ASSERT_EQ(Run("printf 'start\\nplay 3\\n' | halfdozen-drive --data played").exitCode, 0);
    const DataFolder held(folder.Path() / "played");
    // Takes the size and write time of each file and the mode of the folder, so that a refused
    // launch that merely touched or closed something shows too.
    const auto look = [&] {
        std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::directory_iterator(held.Path())) {
            files[entry.path().filename()] = {entry.file_size(), entry.last_write_time()};
        }
        return std::pair(files, std::filesystem::status(held.Path()).permissions());
    };
    // Taken once the folder is held, so that nothing the holding itself changes counts against the
    // launches.
    const auto before = look();
    ASSERT_FALSE(before.first.empty());
    // Here the game draws off screen, where no box can be shown to wait for.
    for (const char* command : {"halfdozen --data played", "halfdozen-drive --data played </dev/null"}) {
        SCOPED_TRACE(command);
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.log, HasSubstr("Another copy of the game is using the data folder"));
        EXPECT_EQ(look(), before);
    }
}

// For an ordinary user $humble expands to nothing; for root it stands unquoted so that it splits
// into setpriv and its arguments.
TEST_F(ProgramsTest, AFolderThatTheUserMayNotWriteEndsTheLaunchWithOneLine) {
    // Root may write anywhere, unless it gives that right up.
    const Outcome outcome =
        Run("mkdir -m 555 locked; [ $(id -u) != 0 ] || humble='setpriv --bounding-set -dac_override'; "
            "timeout 60 $humble halfdozen --data locked");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.log, testing::MatchesRegex("[^\n]*locked cannot be written: Permission denied\n"));
}

// Anyone can send a link, and the game logs one that it cannot follow.
TEST_F(ProgramsTest, WhatALinkBringsIsLoggedOnALineOfItsOwnThatControlsNoTerminal) {
    // The shell's printf makes raw bytes of the octal escapes. \302\233 is U+009B in UTF-8, a
    // single character that terminals may take for ESC [, and the 0 after it is plain text, since
    // an octal escape ends at three digits.
    const Outcome outcome =
        Run("printf 'wait 2\\n' | halfdozen-drive --profile connected "
            "--link \"$(printf 'x\\033[2J\\r\\nerror: forged\\t\\302\\2330m\\177')\" >/dev/null");
    EXPECT_THAT(outcome.log, HasSubstr("x\\x1b[2J\\r\\nerror: forged\\t\\u009b0m\\x7f"));
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    EXPECT_EQ(outcome.log.find_first_of("\r\033\177"), std::string::npos);
}

// Bit n - 1 of SigCgt stands for signal n, so 0x4000, bit 14, is signal 15, SIGTERM. Sent before
// that bit is set, the signal would kill the game outright, and wait would give 143 instead of 0.
TEST_F(ProgramsTest, TheGameRunsSilentlyUntilItIsToldToEnd) {
    // The signal is sent once the game has a handler for it.
    const Outcome outcome =
        Run("halfdozen & game=$!; "
            "until [ $(( 0x$(sed -n 's/^SigCgt:\\s*//p' /proc/$game/status) & 0x4000 )) != 0 ]; do sleep 0.1; done; "
            "sleep 1; kill -TERM $game; wait $game");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.log, "");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "halfdozen"));
}

TEST_F(ProgramsTest, TheInstalledGameFindsItsContent) {
    const Outcome outcome =
        Run("cmake --install $(dirname $(which halfdozen))/.. --prefix usr >/dev/null && "
            "test -f usr/share/applications/halfdozen.desktop && usr/bin/halfdozen --profile missing");
    // The profiles are content, so to know that this one is not among them the game must have read it.
    EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr("profile"), HasSubstr("missing")));
}

TEST_F(ProgramsTest, AFontThatCannotBeReadEndsTheLaunchWithOneLineThatNamesIt) {
    ASSERT_EQ(Run("cmake --install $(dirname $(which halfdozen))/.. --prefix usr >/dev/null").exitCode, 0);
    for (const char* font : {"Dosis-ExtraBold.otf", "Quicksand-Bold.ttf"}) {
        // The shell reports the status of the last command, so the second launch saves the game's
        // before it moves the font back, where the next font's launches need it.
        const std::pair<std::string, std::string> launches[] = {
            {"cut in a pack",
             "mkdir -p pack/fonts && head -c 20000 usr/share/halfdozen/content/fonts/{0} "
             ">pack/fonts/{0} && timeout 60 usr/bin/halfdozen --content pack"},
            {"missing",
             "mv usr/share/halfdozen/content/fonts/{0} {0}; timeout 60 usr/bin/halfdozen; status=$?; "
             "mv {0} usr/share/halfdozen/content/fonts/{0}; exit $status"},
        };
        for (const auto& [damage, command] : launches) {
            SCOPED_TRACE(fmt::format("{} {}", font, damage));
            const Outcome outcome = Run(fmt::format(fmt::runtime(command), font));
            // A pack left over would still hold the first font, cut, when the second is tried.
            Run("rm -rf pack");
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_THAT(outcome.log, HasSubstr(fmt::format("fonts/{}", font)));
            EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
        }
    }
}

TEST_F(ProgramsTest, TheBenchmarkRunsToItsEnd) {
    const Outcome outcome = Run("halfdozen-bench --brief");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_THAT(outcome.output, HasSubstr("peak memory"));
}

// An unknown command is answered with an error but does not end the session: the shot after it is
// still taken, and the exit code stays 0.
TEST_F(ProgramsTest, TheDriverAnswersEachLineAndDrawsAtTheGivenSize) {
    const Outcome outcome = Run("printf 'wait 0.1\\ndance\\nshot frame.png\\n' | halfdozen-drive --size 270x480");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_EQ(outcome.output, "{\"ok\":true}\n{\"ok\":false,\"error\":\"unknown command 'dance'\"}\n{\"ok\":true}\n");
    EXPECT_EQ(Texture::Decode(Read("frame.png")).value().Height(), 480);
}

}  // namespace
}  // namespace pelora
