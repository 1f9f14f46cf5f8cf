#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/task.h"

namespace pelora {

/// Who vouches for a player.
namespace ProviderId {
inline constexpr char kPassword[] = "password";
inline constexpr char kGoogle[] = "google";
inline constexpr char kPlayGames[] = "playgames";
inline constexpr char kGameCenter[] = "gamecenter";
inline constexpr char kApple[] = "apple";
}  // namespace ProviderId

/// The codes of the `ServiceError`s that `CloudAuth` fails with.
namespace AuthError {
inline constexpr int kNone = 0;
inline constexpr int kNotSignedIn = 1;
inline constexpr int kInvalidCredential = 2;
inline constexpr int kInvalidEmail = 3;
inline constexpr int kWeakPassword = 4;
inline constexpr int kAlreadyInUse = 5;
inline constexpr int kUserNotFound = 6;
inline constexpr int kUserMismatch = 7;
inline constexpr int kUnverifiedEmail = 74;
}  // namespace AuthError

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

/// Proof of who a player is. Never log or store one.
struct AuthCredential {
    std::string providerId;
    /// The password, or the token that the provider issued.
    std::string secret;
    /// Whose password it is.
    std::string email;
    /// The text whose hash the provider was given with the request, if any.
    std::string rawNonce;
    std::string accessToken;

    static AuthCredential Email(std::string email, std::string password) {
        return {ProviderId::kPassword, std::move(password), std::move(email)};
    }
};

/// Who the player is to the cloud backend.
class CloudAuth {
public:
    static constexpr std::size_t kShortestPassword = 6;

    virtual ~CloudAuth() = default;

    /// Stays signed in from one launch to the next.
    virtual std::optional<CloudUser> CurrentUser() = 0;

    /// Makes a new account, unless an anonymous one is signed in already.
    virtual Task<CloudUser> SignInAnonymously() = 0;
    /// Someone whom a provider vouches for gets an account at their first sign-in.
    virtual Task<CloudUser> SignIn(AuthCredential credential) = 0;
    virtual void SignOut() = 0;

    /// Makes an e-mail account and signs it in, unverified.
    virtual Task<CloudUser> CreateUser(std::string email, std::string password) = 0;
    virtual Task<void> SendPasswordReset(std::string email) = 0;
    /// The ids of the providers that the accounts with this address sign in with.
    virtual Task<std::vector<std::string>> FetchProviders(std::string email) = 0;

    // Each of these fails unless that user is still the one who is signed in.

    virtual Task<void> SendEmailVerification(std::string userId) = 0;
    virtual Task<void> Reauthenticate(std::string userId, AuthCredential credential) = 0;
    /// Signs the account out on every other device.
    virtual Task<void> UpdatePassword(std::string userId, std::string password) = 0;
    virtual Task<void> UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) = 0;
    /// Adds a provider to the ways in which the account signs in.
    virtual Task<CloudUser> Link(std::string userId, AuthCredential credential) = 0;

    /// A secret that proves who is signed in. Fails when nobody is.
    virtual Task<std::string> IdentityToken(bool forceRefresh) = 0;
};

}  // namespace pelora
