#pragma once

#include <optional>
#include <string>

#include "engine/routines/task.h"

namespace pelora {

/// Settings that the cloud can change without a new release. Every value is a text.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    /// Makes the cloud's values the active ones, for later launches too. Answers whether any has changed.
    virtual Task<bool> FetchAndActivate() = 0;

    /// The active value, or else the key's default.
    virtual std::optional<std::string> Value(const std::string& key) = 0;

    /// Holds for this run.
    virtual void SetDefault(const std::string& key, std::string value) = 0;
};

}  // namespace pelora
