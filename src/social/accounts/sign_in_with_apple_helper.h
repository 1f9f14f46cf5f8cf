#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "platform/sign_in_clients.h"

namespace pelora {

/// Lets the sign-in manager deliver its answers, every frame.
class AppleSignInUpdater : public Component {
public:
    void OnUpdate() override;
};

/// Gets a backend credential from the provider that works with a nonce. The provider sees only the nonce's hash and the
/// backend the nonce itself, so a token that someone overhears is of no use to them.
///
/// Every request fails at once on a platform that has no sign-in manager.
class SignInWithAppleHelper : public PerWorld<SignInWithAppleHelper> {
public:
    static constexpr std::string_view charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr std::string_view AppleUserIdKey = "pelora_appleUserId";

    /// A quick login and, when that fails, a full one.
    static Task<std::optional<AuthCredential>> GetCredential();
    /// Gives nothing when the provider reports an error.
    static Task<std::optional<AuthCredential>> LoginWithAppleId();
    static Task<AuthCredential> AttemptQuickLogin();
    static Task<std::optional<std::string>> GetAuthorizationCode();
    static Task<CredentialState> CheckCredentialStatusForUserId(std::string appleUserId);

    /// Only forgets the provider's user id.
    static void SignOut();
    static void Update();

    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

    static bool IsCurrentPlatformSupported() { return Ins().signInManager_ != nullptr; }
    /// Of the last credential.
    static const std::optional<std::string>& Email() { return Ins().email_; }
    static void Log(std::string_view message);

private:
    /// The manager, with an updater running for it.
    static AppleAuthManager& Manager();
    static AuthCredential Accept(const AppleIdCredential& appleId, std::string rawNonce);

    std::unique_ptr<AppleAuthManager> signInManager_ = Service<AppleAuthPlugin>().CreateManager();
    Handle<AppleSignInUpdater> signInUpdater_;
    std::optional<std::string> email_;
};

}  // namespace pelora
