#pragma once

#include <string>

#include "engine/routines/task.h"

/// Exchanges the tokens of the platform's identity provider through the backend. Neither task ever fails.
namespace pelora::CloudFunctionHelper {

/// Empty when no token was granted.
Task<std::string> GetRefreshToken(std::string authorizationCode);

/// Takes a code or a token, and answers whether it was revoked.
Task<bool> RevokeToken(std::string authorizationCode);

}  // namespace pelora::CloudFunctionHelper
