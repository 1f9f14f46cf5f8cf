#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "platform/sign_in_clients.h"

namespace pelora {

enum class AuthType { Anonymous, Google, PlayGames, Facebook, Apple, GameCenter };
constexpr std::string_view EnumNames(AuthType) {
    return "Anonymous, Google, PlayGames, Facebook, Apple, GameCenter";
}

using AuthenicateEvent = Event<const CloudUser&>;
/// Gives nothing when the player or the provider refuses.
using CredentialRequest = Task<std::optional<AuthCredential>>;

struct UpdatePasswordResult {
    bool success = false;
    std::string error;
};

/// The game's way to the player's account: signs in by every method, and announces each outcome to whoever listens.
/// Who is signed in is the backend client's to remember, not this class's.
class Authenticate : public PerWorld<Authenticate> {
public:
    static CloudAuth& Auth() { return Service<CloudAuth>(); }

    /// Each ends in `authenticateSuccess` or `authenticateFailed`, and so need not be awaited. An unverified address
    /// is a failure, though its user stays signed in until the next boot.
    static Task<> Login(AuthType type);
    static Task<> LoginWithEmail(std::string email, std::string password);
    /// Announces a success; an error only fails the task.
    static Task<> LoginWithCredential(std::optional<AuthCredential> credential);
    static void Logout();

    /// Done once the verification e-mail has been sent.
    static Task<CloudUser> CreateUserWithEmailAndPassword(std::string email, std::string password);
    static Task<> ReauthenticateWithPassword(std::string password);
    /// Never fails: the result holds the error.
    static Task<UpdatePasswordResult> UpdatePasswordAsync(std::string password);
    static Task<> SendPasswordResetEmail(std::string email);
    /// Gives a user without a name the name and photo that their first provider knows, and answers with the result.
    static Task<CloudUser> UpdateUserProfile(CloudUser user);

    /// Ends in `linkAccountSuccess` or `linkAccountFailed`. Does nothing while another link is under way.
    static Task<> LinkAccount(AuthType type);
    /// Only logs the providers of the user's address: no link is removed.
    static Task<> UnlinkAccount();
    /// Fails on this platform.
    static Task<bool> DeleteAccount();

    /// Signs in to the games service alone, and not to the backend.
    static Task<SocialUser> LoadSocialUser();

    static CredentialRequest GetGoogleCredential();
    static CredentialRequest GetPlayGamesCredential();
    static CredentialRequest GetGameCenterCredential();
    static CredentialRequest GetAppleCredential();
    static void AppleAccountLogout();
    static void GoogleAccountLogout();

    static const std::map<AuthType, CredentialRequest (*)()>& credentialCreators() { return Ins().credentialCreators_; }
    static const std::map<AuthType, void (*)()>& authTypeLogouts() { return Ins().authTypeLogouts_; }

    /// The last one that `Login` or `LinkAccount` obtained.
    static const std::optional<AuthCredential>& Credential() { return Ins().credential_; }
    static bool Linking() { return Ins().linking_; }
    /// The address that a provider last told.
    static const std::string& LinkingEmail() { return Ins().linkingEmail_; }

    static AuthenicateEvent& authenticateSuccess() { return Ins().authenticateSuccess_; }
    /// With an `AuthError`.
    static Event<int>& authenticateFailed() { return Ins().authenticateFailed_; }
    static AuthenicateEvent& linkAccountSuccess() { return Ins().linkAccountSuccess_; }
    static AuthenicateEvent& linkAccountFailed() { return Ins().linkAccountFailed_; }

private:
    static CredentialRequest ObtainCredential(AuthType type);
    static Task<CloudUser> SignInWith(AuthType type);

    const std::map<AuthType, CredentialRequest (*)()> credentialCreators_{
        {AuthType::GameCenter, GetGameCenterCredential},
        {AuthType::Apple, GetAppleCredential},
        {AuthType::PlayGames, GetPlayGamesCredential},
        {AuthType::Google, GetGoogleCredential},
    };
    const std::map<AuthType, void (*)()> authTypeLogouts_{
        {AuthType::Apple, AppleAccountLogout},
        {AuthType::Google, GoogleAccountLogout},
    };
    std::optional<AuthCredential> credential_;
    AuthenicateEvent authenticateSuccess_;
    Event<int> authenticateFailed_;
    AuthenicateEvent linkAccountSuccess_;
    AuthenicateEvent linkAccountFailed_;
    bool linking_ = false;
    std::string linkingEmail_;
};

}  // namespace pelora
