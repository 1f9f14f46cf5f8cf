#pragma once

#include "platform/cloud/cloud_auth.h"
#include "platform/local/storage/databases.h"

namespace pelora {

/// Accounts in the backend's database. The device holds only a random token, and the backend only that token's hash,
/// so neither file alone lets anyone act as a player. Calls: "cloud.auth.signIn", "cloud.auth.token".
class LocalAuth : public CloudAuth {
public:
    using Interface = CloudAuth;

    LocalAuth(DeviceDatabase& device, BackendDatabase& backend) : device_(device), backend_(backend) {}

    std::optional<CloudUser> CurrentUser() override;
    Task<CloudUser> SignInAnonymously() override;
    void SignOut() override;
    Task<std::string> IdentityToken(bool forceRefresh) override;

    /// The backend's side: who a call comes from. Fails when nobody is signed in.
    std::string CallerId();

    /// The backend's side: the last step of every sign-in, once the player has proved that the account is theirs.
    CloudUser Admit(const std::string& userId);

private:
    std::string Token();
    std::optional<std::string> SignedInId();
    std::optional<CloudUser> FindUser(const std::string& userId);

    DeviceDatabase& device_;
    BackendDatabase& backend_;
};

}  // namespace pelora
