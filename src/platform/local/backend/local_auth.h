#pragma once

#include "platform/cloud/cloud_auth.h"
#include "platform/local/sign_in/outbox.h"
#include "platform/local/sign_in/provider_tokens.h"
#include "platform/local/storage/databases.h"

namespace pelora {

/// Accounts in the backend's database. The device holds only a random token, and the backend only that token's hash,
/// so neither file alone lets anyone act as a player. Of a password there is only a salted hash.
///
/// Calls: "cloud.auth." followed by "signIn", "create", "sendReset", "providers", "sendVerification", "reauthenticate",
/// "password", "profile", "link" or "token".
class LocalAuth : public CloudAuth {
public:
    using Interface = CloudAuth;

    LocalAuth(DeviceDatabase& device, BackendDatabase& backend, ProviderTokens& tokens, Outbox& outbox)
        : device_(device), backend_(backend), tokens_(tokens), outbox_(outbox) {}

    std::optional<CloudUser> CurrentUser() override;
    Task<CloudUser> SignInAnonymously() override;
    Task<CloudUser> SignIn(AuthCredential credential) override;
    void SignOut() override;
    Task<CloudUser> CreateUser(std::string email, std::string password) override;
    Task<void> SendPasswordReset(std::string email) override;
    Task<std::vector<std::string>> FetchProviders(std::string email) override;
    Task<void> SendEmailVerification(std::string userId) override;
    Task<void> Reauthenticate(std::string userId, AuthCredential credential) override;
    Task<void> UpdatePassword(std::string userId, std::string password) override;
    Task<void> UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) override;
    Task<CloudUser> Link(std::string userId, AuthCredential credential) override;
    Task<std::string> IdentityToken(bool forceRefresh) override;

    /// The backend's side: who a call comes from. Fails when nobody is signed in.
    std::string CallerId();

    /// The backend's side: the last step of every sign-in, once the player has proved that the account is theirs.
    CloudUser Admit(const std::string& userId);

    /// The backend's side: what following the link of a message in the `Outbox` does. A reset signs the account out
    /// everywhere, and proves the address as well as a verification would.
    void VerifyEmail(const std::string& code);
    void ResetPassword(const std::string& code, const std::string& password);

private:
    /// Whom the credential stands for; fails when it proves nothing.
    ProviderAccount Prove(const AuthCredential& credential);
    std::optional<std::string> OwnerOf(const std::string& providerId, const std::string& subject);
    std::string NewAccount();
    void AddIdentity(const std::string& userId, const std::string& providerId, const ProviderAccount& identity);
    void SetPassword(const std::string& userId, const std::string& hash);
    void MarkVerified(const std::string& userId);
    CloudUser RequireCaller(const std::string& userId);

    std::string Token();
    std::optional<std::string> SignedInId();
    std::optional<CloudUser> FindUser(const std::string& userId);

    DeviceDatabase& device_;
    BackendDatabase& backend_;
    ProviderTokens& tokens_;
    Outbox& outbox_;
};

}  // namespace pelora
