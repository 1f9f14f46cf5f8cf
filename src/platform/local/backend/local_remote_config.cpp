/*
 * Holds the active remote values in memory with a copy in the device's database, so the last
 * fetched set is there again at the next start. A fetch replaces the set as a whole, and a lookup
 * falls back to the defaults.
 */
#include "platform/local/backend/local_remote_config.h"

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

constexpr std::string_view kActiveKey = "remote_config";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(DeviceDatabase& device) : device_(device) {
    // Damaged text leaves active_ as the empty object it began as.
    try {
        if (const auto stored = device_.ClientValue(kActiveKey)) active_ = Json::Parse(*stored);
    } catch (const JsonError&) {
        Log::Warning("The stored remote configuration is damaged; defaults hold until the next fetch");
    }
}

Task<bool> LocalRemoteConfig::FetchAndActivate() {
    Json fetched = co_await Faults::Ins().Serve("cloud.config.fetch", [] { return Content::Ins().ReadJson(kFile); });
    if (!fetched.IsObject()) fetched.Reject("an object of remote values");
    if (fetched == active_) co_return false;
    // Stored before the move below, which gives the contents of fetched away.
    device_.SetClientValue(kActiveKey, fetched.Dump());
    active_ = std::move(fetched);
    co_return true;
}

std::optional<std::string> LocalRemoteConfig::Value(const std::string& key) {
    // Text comes back without quotes, other values as JSON: true becomes "true".
    if (const Json* value = active_.Find(key)) return value->IsText() ? value->AsText() : value->Dump();
    const auto fallback = defaults_.find(key);
    return fallback == defaults_.end() ? std::nullopt : std::optional(fallback->second);
}

}  // namespace pelora
