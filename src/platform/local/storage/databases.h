#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local/storage/database.h"

namespace pelora {

/// What a phone would keep: save entries, preferences, and the little that the cloud's client remembers.
class DeviceDatabase : public Database {
public:
    explicit DeviceDatabase(const std::filesystem::path& file);

    /// The cloud client's own values, such as who is signed in.
    std::optional<std::string> ClientValue(std::string_view key);
    void SetClientValue(std::string_view key, std::string_view value);
};

/// What a server would keep. Several running games may share one file.
class BackendDatabase : public Database {
public:
    explicit BackendDatabase(const std::filesystem::path& file);
};

}  // namespace pelora
