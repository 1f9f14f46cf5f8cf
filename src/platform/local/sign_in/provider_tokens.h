#pragma once

#include <string>

#include "platform/cloud/cloud_auth.h"
#include "platform/local/storage/databases.h"

namespace pelora {

/// A person as an identity provider knows them.
struct ProviderAccount {
    /// The provider's id for them.
    std::string subject;
    std::string displayName;
    std::string email;
    std::string photoUrl;
};

/// Where the embedded identity providers and the backend meet: a provider issues a token for a person, and the backend
/// learns from it, once, who that is. Only the token's hash is stored.
class ProviderTokens {
public:
    explicit ProviderTokens(BackendDatabase& backend) : backend_(backend) {}

    /// With a hashed nonce, the token counts only together with the raw one.
    std::string Issue(const std::string& providerId, const ProviderAccount& account, const std::string& nonce = {});

    /// Fails for a token that is made up, used already or another provider's.
    ProviderAccount Redeem(const AuthCredential& credential);

private:
    BackendDatabase& backend_;
};

}  // namespace pelora
