#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/cloud/cloud_auth.h"

// The device's ways to ask an identity provider who the player is. Each answers in a later frame.

namespace pelora {

struct GoogleSignInConfig {
    bool requestIdToken = false;
    std::string webClientId;
    bool requestProfile = false;
    bool forceTokenRefresh = false;
    bool requestEmail = false;
};

struct GoogleAccount {
    std::string email;
    std::string idToken;
};

class GoogleSignInClient {
public:
    virtual ~GoogleSignInClient() = default;

    /// A refusal is a `ServiceError` whose code is the sign-in's status.
    virtual Task<GoogleAccount> SignIn() = 0;
    virtual void SignOut() = 0;

    std::optional<GoogleSignInConfig> configuration;
    bool debugLogging = false;
};

struct SocialUser {
    std::string id;
    std::string userName;
};

/// A games service that knows the player of this device.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;

    /// None when the player or the service refuses.
    virtual Task<std::optional<SocialUser>> AuthenticateLocalUser() = 0;
};

class PlayGamesClient : public SocialPlatform {
public:
    /// A code that the backend takes as proof of the authenticated player.
    virtual Task<std::string> RequestServerSideAccess(bool forceRefresh) = 0;

    std::string webClientId;
    /// It is the device's social platform, in place of the `GameCenterClient`.
    bool active = false;
};

class GameCenterClient : public SocialPlatform {
public:
    /// Fails unless this service has authenticated the player.
    virtual Task<AuthCredential> RequestCredential() = 0;
};

enum class LoginOptions { IncludeFullName = 1, IncludeEmail = 2, IncludeBoth = 3 };

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
constexpr std::string_view EnumNames(CredentialState) {
    return "Revoked, Authorized, NotFound, Transferred";
}

enum class AuthorizationErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
constexpr std::string_view EnumNames(AuthorizationErrorCode) {
    return "Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed";
}

struct AppleIdCredential {
    std::string user;
    /// None when the player keeps it to themselves.
    std::optional<std::string> email;
    std::string identityToken;
    std::string authorizationCode;
};

/// Its answers arrive only inside `Update`. It fails with a `ServiceError` that holds an `AuthorizationErrorCode`.
class AppleAuthManager {
public:
    virtual ~AppleAuthManager() = default;

    virtual Task<AppleIdCredential> Login(LoginOptions options, std::string nonce) = 0;
    /// None when the device offers some other kind of credential.
    virtual Task<std::optional<AppleIdCredential>> QuickLogin(std::string nonce) = 0;
    virtual Task<CredentialState> GetCredentialState(std::string user) = 0;
    virtual void Update() = 0;

    Callback<const std::string&> onCredentialsRevoked;
};

class AppleAuthPlugin {
public:
    virtual ~AppleAuthPlugin() = default;

    /// Null on a platform that is not supported.
    virtual std::unique_ptr<AppleAuthManager> CreateManager() = 0;
};

}  // namespace pelora
