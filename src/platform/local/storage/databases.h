#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local/storage/database.h"
#include "platform/local/storage/database_file.h"

namespace pelora {

/// What a phone would keep: save entries, preferences, and the little that the cloud's client remembers.
class DeviceDatabase : public Database {
public:
    /// Secrets are sealed with the password.
    DeviceDatabase(const std::filesystem::path& file, std::string password);

    /// The cloud client's own values.
    std::optional<std::string> ClientValue(std::string_view key);
    void SetClientValue(std::string_view key, std::string_view value);

    /// The same for what must not be read off the disk, such as who is signed in. A damaged one reads as missing.
    std::optional<std::string> Secret(std::string_view key);
    void SetSecret(std::string_view key, std::string_view value);

    /// A random secret that stays the same from launch to launch until it is renewed.
    std::string KeptToken(std::string_view key, bool renew = false);

    const std::filesystem::path& File() const { return file_; }

    /// The save entries that a damaged file still listed and that could not be read, and the name of that file, kept
    /// beside this one.
    const std::vector<std::string>& LostEntries() const { return lostEntries_; }
    const std::string& LostIn() const { return lostIn_; }

private:
    DeviceDatabase(const std::filesystem::path& file, std::string password, Losses&& losses);

    std::filesystem::path file_;
    std::string password_;
    std::vector<std::string> lostEntries_;
    std::string lostIn_;
};

/// What a server would keep. Several running games may share one file.
class BackendDatabase : public Database {
public:
    explicit BackendDatabase(const std::filesystem::path& file);
};

}  // namespace pelora
