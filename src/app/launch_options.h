#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelora {

/// What the command line may choose. Whatever is left empty takes its usual value.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// Laid over the game's own content: it replaces the files that it holds.
    std::filesystem::path contentFolder;
    std::string profile;
    /// The short link that the game is opened through.
    std::string link;
};

/// A further flag, for a program that runs the game in its own way. One without a `valueName` takes no value.
/// `take` refuses a value by throwing.
struct Flag {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

/// Gives nothing when `--help` or `--version` has been answered. Throws, with one line, on any other trouble.
std::optional<LaunchOptions> ParseCommandLine(const std::string& program, const std::string& description,
                                              std::vector<std::string> arguments, const std::vector<Flag>& more = {});

/// Runs the body of a program; an exception becomes one line on standard error and a failing exit code.
int RunProgram(const std::string& program, const std::function<void()>& body);

}  // namespace pelora
