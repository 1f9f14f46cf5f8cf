/*
 * Makes a uniquely named folder under the system's temporary directory and ties its life to an
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pelora {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "halfdozen-XXXXXX";
        // `mkdtemp` replaces the X's in place, so the name must be a writable string.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace pelora
