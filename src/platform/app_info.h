#pragma once

#include <filesystem>
#include <string>

namespace pelora {

/// What the running application is and where it keeps its files: `Service<AppInfo>()`.
struct AppInfo {
    std::string productName = "Half Dozen";
    std::string version = HALFDOZEN_VERSION;
    /// Grows by one with every release.
    int versionCode = 1;
    std::string bundleId = "com.pelora.halfdozen";
    std::string platform = "Linux";
    bool developmentBuild = false;
    /// The folder that survives restarts.
    std::filesystem::path dataFolder;
};

}  // namespace pelora
