#pragma once

#include <string>

#include "definitions/settings/global_config.h"
#include "foundation/net/rest_api.h"

/// The client of the game service, which lives at the launch profile's address beside the leaderboards.
namespace pelora::GameServiceAPI {

/// The decoded reply to a request such as "/get/geo". A failure of the request or of the decoding is the task's.
template <class T>
Task<T> Get(const std::string& request) {
    return RestAPI::GET<T>(GlobalConfig::Ins().GameServiceURL() + request);
}

}  // namespace pelora::GameServiceAPI
