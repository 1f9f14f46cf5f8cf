/*
 * Reads the whole preferences table once, answers from that copy, and writes back just the keys
 * that were touched. Set and DeleteKey change the map and note the key; Save then brings the rows
 * of the noted keys in line with the map in one transaction.
 */
#include "platform/local/storage/local_preferences.h"

#include "engine/core/log.h"

namespace pelora {

LocalPreferences::LocalPreferences(DeviceDatabase& database) : database_(database) {
    for (const ResultRow& row : database_.Query("SELECT key, value FROM preferences"))
        values_[row.Text(0)] = row.values[1];
}

template <class T>
T LocalPreferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // The type must match exactly: a number stored by SetInt and read by GetFloat gives the
    // fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int LocalPreferences::GetInt(std::string_view key, int fallback) const {
    return static_cast<int>(Get<std::int64_t>(key, fallback));
}

float LocalPreferences::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(Get<double>(key, fallback));
}

std::string LocalPreferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void LocalPreferences::Set(std::string_view key, SqlValue value) {
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void LocalPreferences::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
    changed_.emplace(key);
}

void LocalPreferences::Save() {
    if (changed_.empty()) return;
    try {
        database_.Transaction([this] {
            for (const std::string& key : changed_) {
                database_.Run("DELETE FROM preferences WHERE key = ?", key);
                // A key that is no longer in the map was deleted, so its row stays removed.
                if (HasKey(key)) database_.Run("INSERT OR IGNORE INTO preferences VALUES (?, ?)", key, values_[key]);
            }
        });
        // Reached only when the transaction has not thrown, so after a failure the keys wait for
        // the next Save.
        changed_.clear();
    } catch (const ServiceError& error) {
        Log::Error("The preferences could not be saved: {}", error.what());
    }
}

}  // namespace pelora
