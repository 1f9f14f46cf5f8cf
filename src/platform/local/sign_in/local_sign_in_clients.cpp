/*
 * Signs the player in to the embedded providers and issues tokens for the account that signed in.
 * Each request runs through `Faults::Serve` under its own call name. A sign-in fills `signedIn_`,
 * which token requests read, so `AuthenticateLocalUser` has to succeed before
 * `RequestServerSideAccess` or `RequestCredential`; Google does both steps in one call.
 */
#include "platform/local/sign_in/local_sign_in_clients.h"

#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {

std::optional<SocialUser> LocalProvider::SignInPlayer() {
    // Dropping the earlier sign-in first means that a refusal leaves nobody signed in, and
    // `IssueToken` then throws.
    signedIn_.reset();
    if (refuses) return std::nullopt;
    // This is a copy, so a change to `account` counts only from the next sign-in.
    signedIn_ = account ? *account : DeviceOwner();
    return SocialUser{signedIn_->subject, signedIn_->displayName};
}

std::string LocalProvider::IssueToken(const char* providerId) {
    if (!signedIn_) throw ServiceError("The provider has not authenticated the player");
    return tokens_.Issue(providerId, *signedIn_);
}

ProviderAccount LocalProvider::DeviceOwner() {
    constexpr std::size_t kTagLength = 6;
    const std::string subject = Crypto::Fingerprint(device_.KeptToken("device_owner"));
    // The same kept token gives the same subject and tag: a subject that starts with "a1b2c3d4"
    // gives "baker-a1b2c3".
    return {subject, "Baker", "baker-" + subject.substr(0, kTagLength) + "@halfdozen.test"};
}

Task<GoogleAccount> LocalGoogleSignIn::SignIn() {
    return Faults::Ins().Serve("signIn.google", [this] {
        if (!configuration || !configuration->requestIdToken || configuration->webClientId.empty()) {
            throw ServiceError("An ID token needs a web client id", kMisconfigured);
        }
        if (!SignInPlayer()) throw ServiceError("The player cancelled the sign-in", kCanceled);
        // Without `requestEmail` only the returned field is blank; the token is still issued for
        // the account with its email.
        return GoogleAccount{configuration->requestEmail ? signedIn_->email : "", IssueToken(ProviderId::kGoogle)};
    });
}

Task<std::optional<SocialUser>> LocalPlayGames::AuthenticateLocalUser() {
    return Faults::Ins().Serve("signIn.playGames.authenticate", [this] { return SignInPlayer(); });
}

Task<std::string> LocalPlayGames::RequestServerSideAccess(bool /*forceRefresh*/) {
    return Faults::Ins().Serve("signIn.playGames.access", [this] {
        if (webClientId.empty()) throw ServiceError("Server-side access needs a web client id");
        return IssueToken(ProviderId::kPlayGames);
    });
}

Task<std::optional<SocialUser>> LocalGameCenter::AuthenticateLocalUser() {
    return Faults::Ins().Serve("signIn.gameCenter.authenticate", [this] { return SignInPlayer(); });
}

Task<AuthCredential> LocalGameCenter::RequestCredential() {
    return Faults::Ins().Serve("signIn.gameCenter.credential", [this] {
        return AuthCredential{ProviderId::kGameCenter, IssueToken(ProviderId::kGameCenter)};
    });
}

}  // namespace pelora
