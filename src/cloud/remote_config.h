#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/data/fields.h"

namespace pelora {

/// A source of remote values. Every read answers: with the remote value if there is one that converts, and otherwise
/// with the caller's default.
class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void Init() = 0;
    virtual void SetDefault(const std::string& key, const Json& defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;

    /// Overwrites those fields of the default object that the key's JSON names, and gives that same object.
    template <Record T>
    std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue) {
        const auto overwrite = [&](const Json& fields) { ReadJson(fields, *defaultValue, JsonForm::Wire); };
        ReadObject(key, defaultValue ? Overwrite(overwrite) : nullptr);
        return defaultValue;
    }

protected:
    /// Empty when there is no object to overwrite.
    using Overwrite = std::function<void(const Json&)>;
    virtual void ReadObject(const std::string& key, const Overwrite& overwrite) = 0;
};

/// The provider without a remote source.
class DefaultConfigProvider : public RemoteConfigProvider {
public:
    void Init() override {}
    void SetDefault(const std::string&, const Json&) override {}
    int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
    std::int64_t GetLong(const std::string&, std::int64_t defaultValue) override { return defaultValue; }
    double GetDouble(const std::string&, double defaultValue) override { return defaultValue; }
    std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }

protected:
    void ReadObject(const std::string&, const Overwrite&) override {}
};

/// The one place where the game reads what the cloud can tune: kill switches, sizes and limits.
namespace RemoteConfig {

/// Turns to the cloud's values and starts this run's fetch. Until then every read gives its default.
void Init();

RemoteConfigProvider& ConfigProvider();

int GetInt(const std::string& key, int defaultValue);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
double GetDouble(const std::string& key, double defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue);
bool GetBool(const std::string& key, bool defaultValue);

template <Record T>
std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue) {
    return ConfigProvider().Get(key, std::move(defaultValue));
}

template <Record T>
std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue) {
    return Get(key, std::move(defaultValue));
}

}  // namespace RemoteConfig
}  // namespace pelora
