#pragma once

#include <filesystem>
#include <string_view>

namespace pelora {

/// The player's data folder, made if need be and held against other copies of the game for as long as this lives.
/// A folder that is taken or cannot be written is a `ServiceError` whose message is one line for the player.
/// What it holds would let anyone who reads it play as the player, so the folder is its owner's alone (0700), and so is
/// every file in it (0600): those that an older version left open to others are closed at start.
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

/// Makes an empty file that only its owner may read and write, whatever the umask. An existing file is left as it is.
void CreatePrivateFile(const std::filesystem::path& file);

/// Makes a new file like `CreatePrivateFile`, holding `bytes`. Says whether they were all written.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace pelora
