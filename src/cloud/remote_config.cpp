/*
 * Forwards each read to the current world's provider, which is the cloud's after Init and one that
 * returns the caller's default before it.
 */
#include "cloud/remote_config.h"

#include "cloud/firebase_config_provider.h"
#include "engine/core/world.h"

namespace pelora::RemoteConfig {

void Init() {
    // Registered under the interface type, since that is the type ConfigProvider looks up.
    World::Current().Provide<RemoteConfigProvider>(std::make_unique<FirebaseConfigProvider>()).Init();
}

RemoteConfigProvider& ConfigProvider() {
    World& world = World::Current();
    // Looked up anew for each read. A reference kept from before Init would go on giving defaults
    // afterwards.
    if (auto* provider = world.Find<RemoteConfigProvider>()) return *provider;
    return world.State<DefaultConfigProvider>();
}

int GetInt(const std::string& key, int defaultValue) {
    return ConfigProvider().GetInt(key, defaultValue);
}

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    return ConfigProvider().GetLong(key, defaultValue);
}

double GetDouble(const std::string& key, double defaultValue) {
    return ConfigProvider().GetDouble(key, defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return ConfigProvider().GetString(key, defaultValue);
}

bool GetBool(const std::string& key, bool defaultValue) {
    return ConfigProvider().GetBool(key, defaultValue);
}

}  // namespace pelora::RemoteConfig
