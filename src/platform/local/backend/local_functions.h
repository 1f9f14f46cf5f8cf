#pragma once

#include "engine/data/date_time.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/local/backend/local_auth.h"

namespace pelora {

/// The backend's functions: each player's refresh timers, the arena's weekly seasons, and the exchange of an identity
/// provider's tokens. Days, weeks and months count from the last midnight, as they do on the device, and a batched
/// push from the moment that the device made it.
/// Calls: "cloud.functions." followed by the function's name.
class LocalFunctions : public CloudFunctions {
public:
    using Interface = CloudFunctions;

    LocalFunctions(BackendDatabase& backend, LocalAuth& auth) : backend_(backend), auth_(auth) {}

    Task<std::string> Call(std::string function, Json payload) override;

private:
    using DueRule = DateTime (*)(DateTime made, int count);

    Json Run(std::string_view function, const Json& payload);

    Json PushTimers(const Json& payload, DueRule rule);
    Json PushTimer(const Json& payload, int id, DateTime due);
    Json GetTimer(const Json& payload);
    Json GetTimers(const Json& payload);
    Json DeleteTimers(const Json& payload);

    Json ExchangeCode(const std::string& code);
    Json Revoke(const std::string& codeOrToken);

    BackendDatabase& backend_;
    LocalAuth& auth_;
};

}  // namespace pelora
