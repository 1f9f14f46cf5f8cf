#pragma once

#include "platform/local/sign_in/provider_tokens.h"
#include "platform/sign_in_clients.h"

namespace pelora {

/// What the embedded provider clients have in common. None shows a sheet: each answers at once for the person who uses
/// this device.
class LocalProvider {
public:
    LocalProvider(DeviceDatabase& device, ProviderTokens& tokens) : device_(device), tokens_(tokens) {}

    /// Whether the provider holds someone signed in.
    bool SignedIn() const { return signedIn_.has_value(); }

    /// Who signs in. Without one it is a baker who belongs to this data folder.
    std::optional<ProviderAccount> account;
    /// The player backs out of every sign-in.
    bool refuses = false;

protected:
    std::optional<SocialUser> SignInPlayer();
    /// Fails when nobody is signed in.
    std::string IssueToken(const char* providerId);

    std::optional<ProviderAccount> signedIn_;

private:
    ProviderAccount DeviceOwner();

    DeviceDatabase& device_;
    ProviderTokens& tokens_;
};

/// Calls: "signIn.google".
class LocalGoogleSignIn : public GoogleSignInClient, public LocalProvider {
public:
    using Interface = GoogleSignInClient;
    using LocalProvider::LocalProvider;

    static constexpr int kCanceled = 2;
    static constexpr int kMisconfigured = 6;

    Task<GoogleAccount> SignIn() override;
    void SignOut() override { signedIn_.reset(); }
};

/// Calls: "signIn.playGames.authenticate", "signIn.playGames.access".
class LocalPlayGames : public PlayGamesClient, public LocalProvider {
public:
    using Interface = PlayGamesClient;
    using LocalProvider::LocalProvider;

    Task<std::optional<SocialUser>> AuthenticateLocalUser() override;
    Task<std::string> RequestServerSideAccess(bool forceRefresh) override;
};

/// Calls: "signIn.gameCenter.authenticate", "signIn.gameCenter.credential".
class LocalGameCenter : public GameCenterClient, public LocalProvider {
public:
    using Interface = GameCenterClient;
    using LocalProvider::LocalProvider;

    Task<std::optional<SocialUser>> AuthenticateLocalUser() override;
    Task<AuthCredential> RequestCredential() override;
};

/// The desktop is not among its platforms.
class LocalAppleAuthPlugin : public AppleAuthPlugin {
public:
    using Interface = AppleAuthPlugin;

    std::unique_ptr<AppleAuthManager> CreateManager() override { return nullptr; }
};

}  // namespace pelora
