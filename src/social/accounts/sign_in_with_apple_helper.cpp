/*
 * Obtains Apple credentials through a manager that delivers its answers only while it is updated
 * every frame. GetCredential tries the quick login, then the full one; both make a fresh nonce,
 * send its hash and let Accept build the credential. Accept also keeps the address in memory and
 * the user id in the preferences, where SignOut deletes it.
 */
#include "social/accounts/sign_in_with_apple_helper.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/data/enum_names.h"
#include "platform/encoding/crypto.h"
#include "platform/preferences.h"
#include "platform/service_error.h"

namespace pelora {
namespace {

constexpr int kNonceLength = 32;
constexpr std::size_t kBytesPerDraw = 16;

std::string CodeName(const ServiceError& error) {
    return EnumName(static_cast<AuthorizationErrorCode>(error.Code()));
}

}  // namespace

void AppleSignInUpdater::OnUpdate() {
    SignInWithAppleHelper::Update();
}

Task<std::optional<AuthCredential>> SignInWithAppleHelper::GetCredential() {
    // Manager is called outside the try, so an unsupported platform fails the task here instead of
    // being swallowed as a failed quick login.
    Manager().onCredentialsRevoked = {Ins(), [](const std::string& notice) {
                                          Log("Received revoked callback " + notice);
                                          SignOut();
                                      }};
    try {
        co_return co_await AttemptQuickLogin();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // Whatever stood in its way, the full login may still work.
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_return co_await LoginWithAppleId();
}

Task<std::optional<AuthCredential>> SignInWithAppleHelper::LoginWithAppleId() {
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    try {
        // The hash sent here and the raw nonce given to Accept must come from the same string, or
        // the backend cannot match the token to the nonce. Only a ServiceError becomes nullopt;
        // other exceptions pass to the caller.
        co_return Accept(co_await Manager().Login(LoginOptions::IncludeBoth, GenerateSHA256NonceFromRawNonce(rawNonce)),
                         rawNonce);
    } catch (const ServiceError& error) {
        Log(fmt::format("Sign in with Apple failed {} {}", CodeName(error), error.what()));
        co_return std::nullopt;
    }
}

// Throws in every case that yields no credential, which is what makes GetCredential go on to the
// full login.
Task<AuthCredential> SignInWithAppleHelper::AttemptQuickLogin() {
    const std::string rawNonce = GenerateRandomString(kNonceLength);
    std::optional<AppleIdCredential> appleId;
    try {
        appleId = co_await Manager().QuickLogin(GenerateSHA256NonceFromRawNonce(rawNonce));
    } catch (const ServiceError& error) {
        Log(fmt::format("Quick Login Failed  {} {}", CodeName(error), error.what()));
        throw std::runtime_error(CodeName(error));
    }
    // The quick login can also finish without an Apple ID credential, and that counts as a failure
    // too.
    if (appleId) co_return Accept(*appleId, rawNonce);

    constexpr char kForeign[] = "Quick Login appleIdCredential is null";
    Log(kForeign);
    throw std::runtime_error(kForeign);
}

Task<std::optional<std::string>> SignInWithAppleHelper::GetAuthorizationCode() {
    // The raw nonce is not kept, as no backend credential is built from this login. Accept is
    // bypassed too, so the stored address and user id stay as they are.
    const std::string nonce = GenerateSHA256NonceFromRawNonce(GenerateRandomString(kNonceLength));
    try {
        co_return (co_await Manager().Login(LoginOptions::IncludeBoth, nonce)).authorizationCode;
    } catch (const ServiceError& error) {
        pelora::Log::Warning("Sign in with Apple failed {} {}", CodeName(error), error.what());
        co_return std::nullopt;
    }
}

Task<CredentialState> SignInWithAppleHelper::CheckCredentialStatusForUserId(std::string appleUserId) {
    try {
        const CredentialState state = co_await Manager().GetCredentialState(std::move(appleUserId));
        Log("GetCredentialState " + EnumName(state));
        // In these two states the stored user id is no longer of use, so it is forgotten. Other
        // states leave it in place.
        if (state == CredentialState::Revoked || state == CredentialState::NotFound) SignOut();
        co_return state;
    } catch (const ServiceError& error) {
        Log(fmt::format("Error while trying to get credential state {} {}", CodeName(error), error.what()));
        // Callers get a runtime_error whose text is just the name of the code; the full message is
        // only in the log.
        throw std::runtime_error(CodeName(error));
    }
}

void SignInWithAppleHelper::SignOut() {
    Service<Preferences>().DeleteKey(AppleUserIdKey);
}

void SignInWithAppleHelper::Update() {
    // The manager is null on an unsupported platform, so this check has to come before the call.
    if (IsCurrentPlatformSupported()) Ins().signInManager_->Update();
}

std::string SignInWithAppleHelper::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string text;
    while (std::ssize(text) < length) {
        for (const unsigned char byte : Crypto::RandomBytes(kBytesPerDraw)) {
            // A byte beyond the charset is dropped, not wrapped round, so no character is
            // favoured. With 64 characters, byte 10 gives A and byte 200 gives nothing. About a
            // quarter of the bytes count, so a draw of 16 yields some four characters and a nonce
            // of 32 takes around eight draws. The length test stops in the middle of a draw.
            if (byte < charset.size() && std::ssize(text) < length) text += charset[byte];
        }
    }
    return text;
}

std::string SignInWithAppleHelper::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    // SHA-256 gives 32 bytes, hence 64 hex digits whatever the length of the nonce.
    return Crypto::ToHex(Crypto::Sha256(rawNonce));
}

void SignInWithAppleHelper::Log(std::string_view message) {
    pelora::Log::Info("[SignInWithAppleHelper] {}", message);
}

AppleAuthManager& SignInWithAppleHelper::Manager() {
    if (!IsCurrentPlatformSupported()) throw std::runtime_error("This platform has no sign-in manager");
    SignInWithAppleHelper& self = Ins();
    // Created with the first request. Its node outlives scene loads, so a login that spans one
    // still gets its answer.
    if (!self.signInUpdater_) {
        Node& node = Node::Create("AppleSignInUpdater");
        node.SurviveSceneLoads();
        self.signInUpdater_ = node.Add<AppleSignInUpdater>();
    }
    return *self.signInManager_;
}

AuthCredential SignInWithAppleHelper::Accept(const AppleIdCredential& appleId, std::string rawNonce) {
    const AuthCredential credential{.providerId = ProviderId::kApple,
                                    .secret = appleId.identityToken,
                                    .rawNonce = std::move(rawNonce),
                                    .accessToken = appleId.authorizationCode};
    // Overwritten even when there is none: Apple shares the address only when the player first
    // authorises the app, so later logins usually leave this empty.
    Ins().email_ = appleId.email;
    Service<Preferences>().SetString(AppleUserIdKey, appleId.user);
    Log("ret.proder " + credential.providerId);
    return credential;
}

}  // namespace pelora
