#include "platform/local/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/service_error.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

DataFolderError Unwritable(const fs::path& path, int reason) {
    return DataFolderError(
        fmt::format("The data folder {} cannot be written: {}", path.string(), std::generic_category().message(reason)),
        path);
}

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

/// The folder is made closed, rather than closed once made, so that nobody can open it in between. Says whether it
/// was made.
bool MakeClosedFolder(const fs::path& path, std::error_code& error) {
    const fs::path folder = path.has_filename() ? path : path.parent_path();
    if (fs::exists(folder, error) || error) return false;
    fs::create_directories(folder.parent_path(), error);
    if (!error && mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
        error.assign(errno, std::generic_category());
    }
    return !error;
}

}  // namespace

void CreatePrivateFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivate);
    if (descriptor < 0) return;
    // The mode asked of open passes through the umask, which could take even the owner's rights.
    fchmod(descriptor, kPrivate);
    close(descriptor);
}

void ClosePrivateFile(const fs::path& file) {
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(file, error))) chmod(file.c_str(), kPrivate);
}

bool WritePrivateFile(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivate);
    if (descriptor < 0) return false;
    fchmod(descriptor, kPrivate);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            close(descriptor);
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return close(descriptor) == 0;
}

DataFolder::DataFolder(const fs::path& path, FolderOwner owner) : path_(fs::absolute(path)) {
    std::error_code error;
    const bool made = MakeClosedFolder(path_, error);
    // With no room even for the folder there is nothing to protect, and the game is played from memory.
    if (error == std::errc::no_space_on_device) return;
    if (error) throw Unwritable(path_, error.value());
    if (const fs::file_status found = fs::status(path_, error); fs::exists(found) && !fs::is_directory(found)) {
        throw DataFolderError(fmt::format("The data folder {} is not a folder", path_.string()), path_);
    }
    if (access(path_.c_str(), W_OK | X_OK) != 0) throw Unwritable(path_, errno);

    // The lock is on the folder itself: it takes no space, and the system drops it when the game crashes.
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw Unwritable(path_, errno);
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw DataFolderTaken(fmt::format("Another copy of the game is using the data folder {}", path_.string()),
                              path_);
    }
    // What the game keeps in its own folder must not be listed by others either, and the umask may have opened it.
    if (made || owner == FolderOwner::Game) chmod(path_.c_str(), kOwnerOnly);
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) close(lock_);
}

fs::path DataFolder::Default() {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "halfdozen";
    const fs::path home = PathFromEnvironment("HOME");
    if (home.empty()) throw DataFolderError("There is no home folder to keep data in: name a folder with --data", {});
    return home / ".local/share/halfdozen";
}

}  // namespace pelora
