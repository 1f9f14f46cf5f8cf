#include "platform/local/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/service_error.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

ServiceError Unwritable(const fs::path& path, int reason) {
    return ServiceError(fmt::format("The data folder {} cannot be written: {}", path.string(),
                                    std::generic_category().message(reason)));
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    // With no room even for the folder there is nothing to protect, and the game is played from memory.
    if (error == std::errc::no_space_on_device) return;
    if (error) throw Unwritable(path_, error.value());
    if (access(path_.c_str(), W_OK | X_OK) != 0) throw Unwritable(path_, errno);

    // The lock is on the folder itself: it takes no space, and the system drops it when the game crashes.
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw Unwritable(path_, errno);
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw ServiceError(fmt::format("Another copy of the game is using the data folder {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) close(lock_);
}

fs::path DataFolder::Default() {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "halfdozen";
    const fs::path home = PathFromEnvironment("HOME");
    if (home.empty()) throw ServiceError("There is no home folder to keep data in: name a folder with --data");
    return home / ".local/share/halfdozen";
}

}  // namespace pelora
