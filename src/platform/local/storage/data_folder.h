#pragma once

#include <filesystem>

namespace pelora {

/// The player's data folder, made if need be and held against other copies of the game for as long as this lives.
/// A folder that is taken or cannot be written is a `ServiceError` whose message is one line for the player.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/halfdozen`, or the same under `~/.local/share`.
    static std::filesystem::path Default();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace pelora
