#pragma once

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "platform/local/local_device.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {

struct LocalServiceOptions {
    std::filesystem::path dataFolder;
    FolderOwner folderOwner = FolderOwner::Game;
    /// Inside the data folder unless given. Two data folders that name the same file share one backend.
    std::filesystem::path backendFile;
    /// Seals the tokens that the device keeps.
    std::string password;
    DesktopAccess desktop = DesktopAccess::Isolated;
};

/// Provides the embedded implementation of every platform service. It comes before anything else in a world, so that
/// the services are the last to go. It fails, with a `ServiceError` of one line, only when the data folder is in use
/// or cannot be written.
void ProvideLocalServices(World& world, const LocalServiceOptions& options);

/// An embedded service as itself, for what its interface does not offer: `Local<LocalAnalytics>().Events()`.
template <class Implementation>
Implementation& Local() {
    return dynamic_cast<Implementation&>(Service<typename Implementation::Interface>());
}

}  // namespace pelora
