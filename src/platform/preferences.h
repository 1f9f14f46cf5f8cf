#pragma once

#include <string>
#include <string_view>

namespace pelora {

/// Small values by key that outlive the run. A key that is missing, or holds another kind, reads as the fallback.
/// Changes reach the disk at `Save` and when the game ends. Nothing here fails: a change that cannot be written is
/// logged and waits for the next `Save`.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    virtual void Save() = 0;
};

}  // namespace pelora
