#include "app/launch_options.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "engine/core/log.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {

std::optional<LaunchOptions> ParseCommandLine(const std::string& program, const std::string& description,
                                              std::vector<std::string> arguments, const std::vector<Flag>& more) {
    LaunchOptions options;
    std::vector<Flag> flags{
        {"--data", "DIR", "Where progress is kept (default: $XDG_DATA_HOME/halfdozen)",
         [&](const std::string& value) {
             // An empty name would leave the default folder in force, unseen.
             if (value.empty()) throw DataFolderError("--data needs the name of a folder", {});
             options.dataFolder = value;
         }},
        {"--content", "DIR", "Content that replaces the game's own files of the same name",
         [&](const std::string& value) { options.contentFolder = value; }},
        {"--profile", "NAME", "The launch profile: offline (default) or connected",
         [&](const std::string& value) { options.profile = value; }},
        {"--link", "URL", "Opens the game through a friend's invite link",
         [&](const std::string& value) { options.link = value; }},
    };
    flags.insert(flags.end(), more.begin(), more.end());

    CLI::App parser(description, program);
    parser.set_version_flag("--version", program + " " HALFDOZEN_VERSION);
    for (const Flag& flag : flags) {
        if (flag.valueName.empty()) {
            parser.add_flag_callback(flag.name, [&flag] { flag.take({}); }, flag.help);
        } else {
            parser.add_option_function<std::string>(flag.name, flag.take, flag.help)->type_name(flag.valueName);
        }
    }

    try {
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::Success& answered) {
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ExtrasError&) {
        // The parser names them from the last, as it took them: the player reads them in the order typed.
        std::vector<std::string> extras = parser.remaining();
        std::ranges::reverse(extras);
        throw CLI::ExtrasError(program, std::move(extras));
    }
    return options;
}

int RunProgram(const std::string& program, const std::function<void()>& body) {
    // A limit on file sizes is then a write that fails, like a full disk, and not the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Bitmaps and textures go back to the system when freed. Left alone, the allocator raises this limit to the largest
    // block it has seen, and they leave holes in the heap that stay resident.
    constexpr int kLargestHeapBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargestHeapBlock);
    try {
        body();
        return EXIT_SUCCESS;
    } catch (...) {
        // It may name a folder or a flag as they were given.
        fmt::print(stderr, "{}: {}\n", program, Log::Escaped(Describe(std::current_exception())));
        return EXIT_FAILURE;
    }
}

}  // namespace pelora
