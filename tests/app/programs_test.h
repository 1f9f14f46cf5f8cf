/*
 * Runs a shell command in a temporary folder, finding programs beside the test binary first, and
 * returns its exit code and what it printed.
 */
#pragma once

#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {

/// Runs the real programs from a folder of their own, with no display and no sound card.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
        std::string log;
    };

    Outcome Run(const std::string& command) const {
        const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        // $PWD is expanded after the cd, so a launch without --data keeps its data under this
        // folder.
        const std::string script = fmt::format(
            "cd '{}' && export PATH='{}':$PATH XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen && "
            "({}) >output 2>log",
            folder.Path().string(), programs.string(), command);
        const int status = std::system(script.c_str());
        // The next Run overwrites both files, so their text is copied out now.
        return {WEXITSTATUS(status), Read("output"), Read("log")};
    }

    // A missing file reads as an empty string.
    std::string Read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(folder.Path() / name).rdbuf()).str();
    }

    TempFolder folder;
};

}  // namespace pelora
