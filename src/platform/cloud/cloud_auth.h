#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace pelora {

/// One of the ways in which an account signs in.
struct ProviderEntry {
    std::string providerId;
    std::string displayName;
    std::string photoUrl;
};

struct CloudUser {
    std::string userId;
    std::string displayName;
    std::string photoUrl;
    std::string email;
    bool emailVerified = false;
    std::vector<ProviderEntry> providers;

    bool IsAnonymous() const { return providers.empty(); }
};

/// Who the player is to the cloud backend.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// Stays signed in from one launch to the next.
    virtual std::optional<CloudUser> CurrentUser() = 0;

    /// Makes a new account, unless an anonymous one is signed in already.
    virtual Task<CloudUser> SignInAnonymously() = 0;
    virtual void SignOut() = 0;

    /// A secret that proves who is signed in. Fails when nobody is.
    virtual Task<std::string> IdentityToken(bool forceRefresh) = 0;
};

}  // namespace pelora
