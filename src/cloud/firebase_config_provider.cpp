/*
 * Serves typed values from the remote config client and starts a fetch once the cloud is up. The
 * scalar getters share Read, which converts the client's text and falls back to the caller's
 * default. Fetch runs beside the reads and announces its end through FirebaseManager.
 */
#include "cloud/firebase_config_provider.h"

#include "cloud/firebase_manager.h"
#include "platform/cloud/remote_config_client.h"

namespace pelora {

void FirebaseConfigProvider::Init() {
    if (FirebaseManager::Initialized()) {
        Fetch();
    } else {
        // The event is raised by a later successful Retry too, so a first failed start only delays
        // the fetch.
        FirebaseManager::onInitialized().Add(this, &FirebaseConfigProvider::Fetch);
    }
}

Task<> FirebaseConfigProvider::Fetch() {
    bool fetched = false;
    try {
        fetched = co_await Service<RemoteConfigClient>().FetchAndActivate();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A thrown error raises no completion event; a false in that event means that the fetch
        // ended without throwing.
        co_return;
    }
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(fetched);
}

void FirebaseConfigProvider::SetDefault(const std::string& key, const Json& defaultValue) {
    // Text goes in as it is, because Dump would add JSON quotes that GetString, which does not
    // parse, would hand back.
    Service<RemoteConfigClient>().SetDefault(key, defaultValue.IsText() ? defaultValue.AsText() : defaultValue.Dump());
}

template <class T, class Convert>
T FirebaseConfigProvider::Read(const std::string& key, const T& defaultValue, Convert convert) {
    try {
        if (const auto text = Service<RemoteConfigClient>().Value(key)) return convert(*text);
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch)
        // A value that does not convert is as good as none.
    }
    SetDefault(key, defaultValue);
    return defaultValue;
}

int FirebaseConfigProvider::GetInt(const std::string& key, int defaultValue) {
    // A number too wide for int is not a miss: 4294967301 comes back as 5, and the default is not
    // used.
    return static_cast<int>(GetLong(key, defaultValue));
}

std::int64_t FirebaseConfigProvider::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Read(key, defaultValue, [](const std::string& text) { return Json::Parse(text).AsInt64(); });
}

double FirebaseConfigProvider::GetDouble(const std::string& key, double defaultValue) {
    return Read(key, defaultValue, [](const std::string& text) { return Json::Parse(text).AsDouble(); });
}

std::string FirebaseConfigProvider::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue, std::identity());
}

bool FirebaseConfigProvider::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, [](const std::string& text) { return Json::Parse(text).AsBool(); });
}

void FirebaseConfigProvider::ReadObject(const std::string& key, const Overwrite& overwrite) {
    // Checked before the lookup, so a null default throws whether or not the key has a value.
    if (!overwrite) throw std::invalid_argument("defaultValue must not null!");
    try {
        // Unlike Read, a missing key registers no default here; the caller's object simply stays
        // as it was.
        if (const auto text = Service<RemoteConfigClient>().Value(key)) overwrite(Json::Parse(*text));
    } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch)
        // The object is given back as far as it was overwritten.
    }
}

}  // namespace pelora
