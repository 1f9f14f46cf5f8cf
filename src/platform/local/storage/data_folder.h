#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/service_error.h"

namespace pelora {

/// Whose a data folder is that was there before the game. The game's own place is closed at start, as an older version
/// may have left it open. One that the player names keeps its mode: it may be shared, as the system's folder for
/// temporary files is.
enum class FolderOwner { Game, Player };

/// The player's data folder, made if need be and held against other copies of the game for as long as this lives.
/// A folder that is taken or cannot be written is a `DataFolderError` whose message is one line for the terminal.
/// What the game keeps in it would let anyone who reads it play as the player, so a folder that the game makes is its
/// owner's alone (0700), and so are the files that the game makes in any (0600). Other files in the folder are the
/// player's, and keep their modes.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& path, FolderOwner owner = FolderOwner::Game);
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

/// A data folder that the game cannot use. `Folder()` is that folder, for the player's sake, or empty when there is
/// none to name.
class DataFolderError : public ServiceError {
public:
    DataFolderError(const std::string& message, std::filesystem::path folder)
        : ServiceError(message), folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

/// The data folder is held by another copy of the game.
class DataFolderTaken : public DataFolderError {
public:
    using DataFolderError::DataFolderError;
};

/// Makes an empty file that only its owner may read and write, whatever the umask. An existing file is left as it is.
void CreatePrivateFile(const std::filesystem::path& file);

/// Closes a file that is there to everybody but its owner. A link is left alone, and so is what cannot be changed (a
/// file of another user, say).
void ClosePrivateFile(const std::filesystem::path& file);

/// Makes a new file like `CreatePrivateFile`, holding `bytes`. Says whether they were all written.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace pelora
