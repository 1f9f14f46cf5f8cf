#pragma once

#include "cloud/remote_config.h"
#include "engine/routines/task.h"

namespace pelora {

/// Reads the cloud's values: those of the last run until this run's fetch has ended. A read that misses registers its
/// caller's default, which later readers of that key then get.
class FirebaseConfigProvider : public RemoteConfigProvider, public Owner {
public:
    void Init() override;
    void SetDefault(const std::string& key, const Json& defaultValue) override;
    /// Keeps the low 32 bits.
    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;

protected:
    void ReadObject(const std::string& key, const Overwrite& overwrite) override;

private:
    Task<> Fetch();

    template <class T, class Convert>
    T Read(const std::string& key, const T& defaultValue, Convert convert);
};

}  // namespace pelora
