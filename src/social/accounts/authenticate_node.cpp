/*
 * Runs the sign-in screen. Provider and guest buttons, like the automatic sign-ins, go through
 * Login, which hides the methods and hands over to Authenticate; e-mail has its own popup. The
 * outcome returns through the two Authenticate events, heard only while this screen is enabled,
 * and leaves as authSuccess or authFailed.
 */
#include "social/accounts/authenticate_node.h"

#include "platform/preferences.h"
#include "social/accounts/popups/sign_in_by_email_popup.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void AuthenticateNode::OnEnable() {
    ShowMethods(true);
    Authenticate::authenticateFailed().Add(WhileEnabled(), [this](int) { OnAuthenticateFailed(); });
    Authenticate::authenticateSuccess().Add(WhileEnabled(), [this](const CloudUser&) { OnAuthenticateSuccess(); });
}

void AuthenticateNode::OnFirstFrame() {
    for (const auto& button : {signInAppleButton, gameCenterButton}) ShowPart(button, false);
    for (const auto& button : {signInByEmailButton, playGamesButton, googleButton}) ShowPart(button, true);
    if (!anonymousOnDevice) ShowPart(anonymousButton, false);

    const auto bind = [this](const Handle<Button>& button, AuthType type) {
        if (button) button->onClick.Add(*this, [this, type] { Login(type); });
    };
    bind(gameCenterButton, AuthType::GameCenter);
    bind(signInAppleButton, AuthType::Apple);
    bind(googleButton, AuthType::Google);
    bind(playGamesButton, AuthType::PlayGames);
    bind(facebookButton, AuthType::Facebook);
    bind(anonymousButton, AuthType::Anonymous);
    if (signInByEmailButton) signInByEmailButton->onClick.Add(this, &AuthenticateNode::SignInByEmailClick);
}

void AuthenticateNode::Show() {
    GetNode().SetActive(true);
    Preferences& preferences = Service<Preferences>();
    // The flag reads 1 until it is written, so the first showing with both options on signs in a
    // guest, even when autoLoginPlayGames is set too. It is then cleared whatever the outcome.
    if (anonymousOnDevice && autoLoginAnonymous && preferences.GetInt(kFirstAuth, 1) == 1) {
        Login(AuthType::Anonymous);
        preferences.SetInt(kFirstAuth, 0);
        preferences.Save();
    } else if (autoLoginPlayGames) {
        Login(AuthType::PlayGames);
    }
}

void AuthenticateNode::Login(AuthType type) {
    // Set before the request, because OnAuthenticateFailed reads it to choose the fallback.
    authType_ = type;
    doAuth();
    ShowMethods(false);
    Authenticate::Login(type);
}

void AuthenticateNode::SignInByEmailClick() {
    ShowMethods(false);
    SignInByEmailPopup::Show().onBack = {this, &AuthenticateNode::OnBackFromSignInByEmail};
}

void AuthenticateNode::OnAuthenticateSuccess() {
    ShowMethods(false);
    authSuccess();
}

void AuthenticateNode::OnAuthenticateFailed() {
    // Login sets authType_ to Anonymous, so if the guest sign-in fails as well, the code below
    // runs and there is no loop. The first failure raises no authFailed.
    if (autoLoginPlayGames && authType_ == AuthType::PlayGames) return Login(AuthType::Anonymous);
    ShowMethods(true);
    authFailed();
}

void AuthenticateNode::ShowMethods(bool shown) const {
    ShowPart(signInMethodsNode, shown);
}

}  // namespace pelora
