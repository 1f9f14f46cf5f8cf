#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/json.h"

namespace pelora {

/// Content that is missing or cannot be read. The message names the file, and so does `File()`, for the player's
/// sake: by its name below the content folder, or a whole folder by its path. That is empty where no one file is at
/// fault.
class ContentError : public std::runtime_error {
public:
    enum class Fault { Damaged, Missing };

    using std::runtime_error::runtime_error;
    ContentError(const std::string& message, std::string file, Fault fault)
        : std::runtime_error(message), file_(std::move(file)), fault_(fault) {}

    const std::string& File() const { return file_; }
    Fault GetFault() const { return fault_; }

private:
    std::string file_;
    Fault fault_ = Fault::Damaged;
};

/// The game's read-only files: configuration, art, sounds, fonts and texts. A file is named by its path below the
/// content folder ("art/board/dish.svg"); a name that would lead out of that folder names nothing. Packs are folders
/// of the same shape laid over it: each replaces the files it holds and leaves the rest.
class Content : public PerWorld<Content> {
public:
    /// Starts with the folder that belongs to the running program, whether built in place or installed.
    Content();

    const std::filesystem::path& Root() const { return folders_.front(); }
    /// Both throw `ContentError` when there is no such folder. A later pack lies over an earlier one.
    void SetRoot(const std::filesystem::path& folder);
    void AddPack(const std::filesystem::path& folder);
    /// Lays a file that exists only in memory over all folders.
    void Override(std::string name, std::string text);

    bool Exists(std::string_view name) const;
    /// Where the file is on disk, for libraries that open it themselves. Overrides are on no disk.
    std::optional<std::filesystem::path> Path(std::string_view name) const;
    /// The bytes of the file, or nothing when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    /// Throws `ContentError` when the file is missing or malformed.
    Json ReadJson(std::string_view name) const;
    /// The full names of all files below a folder ("art/ui/button.svg" for "art"), sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace pelora
