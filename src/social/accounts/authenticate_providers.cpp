/*
 * Turns each provider's own sign-in into an AuthCredential for the backend. The creators answer a
 * refusal with nullopt, while LoadSocialUser throws. Google and Apple also record the player's
 * address in the shared linkingEmail_, which the games services leave alone.
 */
#include "definitions/settings/global_config.h"
#include "engine/core/log.h"
#include "platform/service_error.h"
#include "social/accounts/authenticate.h"
#include "social/accounts/sign_in_with_apple_helper.h"

namespace pelora {
namespace {

// The client id is in place before the client is marked active, and ActiveSocialPlatform picks its
// platform by that mark.
PlayGamesClient& ActivatePlayGames() {
    auto& playGames = Service<PlayGamesClient>();
    playGames.webClientId = GlobalConfig::Ins().googleWebClientId;
    playGames.active = true;
    return playGames;
}

SocialPlatform& ActiveSocialPlatform() {
    if (auto& playGames = Service<PlayGamesClient>(); playGames.active) return playGames;
    return Service<GameCenterClient>();
}

}  // namespace

CredentialRequest Authenticate::GetGoogleCredential() {
    auto& google = Service<GoogleSignInClient>();
    // Filled in only once, so a later change of the client id does not reach it, whereas debug
    // logging is set anew on each call.
    if (!google.configuration) {
        google.configuration = {.requestIdToken = true,
                                .webClientId = GlobalConfig::Ins().googleWebClientId,
                                .requestProfile = true,
                                .forceTokenRefresh = true,
                                .requestEmail = true};
    }
    google.debugLogging = GlobalConfig::Ins().DebugLog();
    try {
        const GoogleAccount account = co_await google.SignIn();
        // Reached only after a successful sign-in: a failed one leaves the earlier address
        // standing.
        Ins().linkingEmail_ = account.email;
        co_return AuthCredential{ProviderId::kGoogle, account.idToken};
    } catch (const ServiceError& error) {
        Log::Error("GetGoogleCredential - {} - {}", error.Code(), error.what());
        co_return std::nullopt;
    }
}

CredentialRequest Authenticate::GetPlayGamesCredential() {
    PlayGamesClient& playGames = ActivatePlayGames();
    if (!co_await playGames.AuthenticateLocalUser()) co_return std::nullopt;
    // Not guarded: an error here fails the task, unlike a refusal above, which gives nullopt.
    const std::string code = co_await playGames.RequestServerSideAccess(true);
    co_return AuthCredential{ProviderId::kPlayGames, code};
}

CredentialRequest Authenticate::GetGameCenterCredential() {
    if (!co_await ActiveSocialPlatform().AuthenticateLocalUser()) co_return std::nullopt;
    try {
        co_return co_await Service<GameCenterClient>().RequestCredential();
    } catch (const ServiceError&) {
        co_return std::nullopt;
    }
}

CredentialRequest Authenticate::GetAppleCredential() {
    const std::optional<AuthCredential> credential = co_await SignInWithAppleHelper::GetCredential();
    // Without an address this becomes empty, which wipes whatever an earlier provider told. If
    // GetCredential throws, the old address stays.
    Ins().linkingEmail_ = SignInWithAppleHelper::Email().value_or("");
    co_return credential;
}

Task<SocialUser> Authenticate::LoadSocialUser() {
    const std::optional<SocialUser> user = co_await ActivatePlayGames().AuthenticateLocalUser();
    if (!user) {
        Log::Info("GetUserSocialName failed");
        throw std::runtime_error("Failed to Authenticate In PlayGamesPlatform");
    }
    Log::Info("GetUserSocialName {} - {}", user->userName, user->id);
    co_return *user;
}

// Forgets the stored user id and nothing more; the provider is not contacted.
void Authenticate::AppleAccountLogout() {
    SignInWithAppleHelper::SignOut();
}

void Authenticate::GoogleAccountLogout() {
    Service<GoogleSignInClient>().SignOut();
}

}  // namespace pelora
