/*
 * Declares a configuration client with two layers, where a fetched value hides the default of the
 * same key.
 */
#pragma once

#include <map>

#include "engine/core/owner.h"
#include "engine/data/json.h"
#include "platform/cloud/remote_config_client.h"
#include "platform/local/storage/databases.h"

namespace pelora {

/// Fetches its values from one JSON object in the content folder. Call: "cloud.config.fetch".
class LocalRemoteConfig : public RemoteConfigClient, public Owner {
public:
    using Interface = RemoteConfigClient;

    static constexpr char kFile[] = "backend/remote_config.json";

    explicit LocalRemoteConfig(DeviceDatabase& device);

    // Answers false when the fetched values equal the active ones.
    Task<bool> FetchAndActivate() override;
    std::optional<std::string> Value(const std::string& key) override;
    void SetDefault(const std::string& key, std::string value) override { defaults_[key] = std::move(value); }

private:
    // Not owned; it has to outlive this client.
    DeviceDatabase& device_;
    // An object from the start, so lookups work before any fetch.
    Json active_ = Json::Object();
    std::map<std::string, std::string> defaults_;
};

}  // namespace pelora
