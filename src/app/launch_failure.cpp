#include "app/launch_failure.h"

#include <fmt/format.h>

#include "app/game.h"
#include "engine/data/content.h"
#include "engine/data/json.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {
namespace {

/// Any other failure is told in its own words: a mistyped option, say, which only a command line gives.
std::string Unexplained(const std::exception_ptr& failure) {
    return fmt::format("{} could not start.\n\n{}", kGameTitle, Describe(failure));
}

}  // namespace

std::string LaunchFailureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DataFolderTaken& taken) {
        return fmt::format("{} is already running.\n\n{}.", kGameTitle, taken.what());
    } catch (const DataFolderError& unusable) {
        if (unusable.Folder().empty()) {
            return fmt::format(
                "{} was given no folder to keep your progress in.\n\nName a folder that you can write to "
                "with --data.",
                kGameTitle);
        }
        return fmt::format("{} cannot keep your progress in {}.\n\nIt must be a folder that you can write to.",
                           kGameTitle, unusable.Folder().string());
    } catch (const ContentError& content) {
        // One that names no file is about a launch option, such as a profile that the content does not have.
        if (content.File().empty()) return Unexplained(failure);
        if (content.GetFault() == ContentError::Fault::Missing) {
            return fmt::format("The game's files are incomplete: {} is missing.\n\nReinstall {}.", content.File(),
                               kGameTitle);
        }
        return fmt::format("The game's files are damaged: {} cannot be read.\n\nReinstall {}.", content.File(),
                           kGameTitle);
    } catch (const JsonError&) {
        // At launch only the configuration is read as JSON.
        return fmt::format("The game's files are damaged.\n\nReinstall {}.", kGameTitle);
    } catch (...) {
        return Unexplained(failure);
    }
}

}  // namespace pelora
