#pragma once

#include <string>

#include "engine/data/json.h"
#include "engine/routines/task.h"

namespace pelora {

/// The functions that run on the cloud backend, on behalf of the signed-in player.
class CloudFunctions {
public:
    virtual ~CloudFunctions() = default;

    /// The payload is an object of named values, or null. The answer is a JSON text.
    virtual Task<std::string> Call(std::string function, Json payload) = 0;
};

}  // namespace pelora
