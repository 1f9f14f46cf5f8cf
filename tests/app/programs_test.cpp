#include "app/programs_test.h"

#include "engine/data/json.h"
#include "engine/graphics/texture.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {
namespace {

using testing::HasSubstr;

TEST_F(ProgramsTest, AHopelessLaunchEndsWithOneLine) {
    const DataFolder held(folder.Path() / "held");
    std::ofstream(folder.Path() / "file") << "not a folder";
    const std::pair<const char*, const char*> launches[] = {
        {"halfdozen --fast", "--fast"},           {"halfdozen --content missing", "missing"},
        {"halfdozen --data held", "held"},        {"halfdozen --data file/data", "file/data"},
        {"halfdozen --profile cloudy", "cloudy"}, {"halfdozen-drive --size big", "number"},
    };
    for (const auto& [command, mention] : launches) {
        SCOPED_TRACE(command);
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.log, HasSubstr(mention));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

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
    const Outcome outcome =
        Run("printf 'wait 2\\n' | halfdozen-drive --profile connected "
            "--link \"$(printf 'x\\033[2J\\r\\nerror: forged\\t\\302\\2330m\\177')\" >/dev/null");
    EXPECT_THAT(outcome.log, HasSubstr("x\\x1b[2J\\r\\nerror: forged\\t\\u009b0m\\x7f"));
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    EXPECT_EQ(outcome.log.find_first_of("\r\033\177"), std::string::npos);
}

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

TEST_F(ProgramsTest, TheBenchmarkRunsToItsEnd) {
    const Outcome outcome = Run("halfdozen-bench --brief");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_THAT(outcome.output, HasSubstr("peak memory"));
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndDrawsAtTheGivenSize) {
    const Outcome outcome = Run("printf 'wait 0.1\\ndance\\nshot frame.png\\n' | halfdozen-drive --size 270x480");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_EQ(outcome.output, "{\"ok\":true}\n{\"ok\":false,\"error\":\"unknown command 'dance'\"}\n{\"ok\":true}\n");
    EXPECT_EQ(Texture::Decode(Read("frame.png")).value().Height(), 480);
}

}  // namespace
}  // namespace pelora
