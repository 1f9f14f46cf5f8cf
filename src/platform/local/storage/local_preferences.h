/*
 * Declares preferences that are read from and changed in memory, and that reach the database on
 * Save or at destruction.
 */
#pragma once

#include <map>
#include <set>

#include "platform/local/storage/databases.h"
#include "platform/preferences.h"

namespace pelora {

/// Preferences held in memory and written to the device's database together.
class LocalPreferences : public Preferences {
public:
    using Interface = Preferences;

    explicit LocalPreferences(DeviceDatabase& database);
    // The database is used here for the last time, so it must outlive this object.
    ~LocalPreferences() override { Save(); }

    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    // Widened because GetInt looks for a 64-bit integer; SetFloat likewise stores the double that
    // GetFloat expects.
    void SetInt(std::string_view key, int value) override { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) override { Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;

    void Save() final;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, SqlValue value);

    DeviceDatabase& database_;
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, SqlValue, std::less<>> values_;
    // Holds deleted keys too, or Save would leave their rows behind.
    std::set<std::string> changed_;
};

}  // namespace pelora
