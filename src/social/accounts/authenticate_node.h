#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "social/accounts/authenticate.h"

namespace pelora {

/// The sign-in screen: a button for each method, out of sight while a sign-in runs. It can also sign the player in
/// without a tap, as a guest once for each device, or through the games service with a guest to fall back on.
class AuthenticateNode : public Component {
public:
    /// 0 once this device has had its automatic guest sign-in.
    static constexpr std::string_view kFirstAuth = "qzt-first-auth";

    /// Activates the screen, and starts the automatic sign-in that is due, if any.
    void Show();
    void Login(AuthType type);
    void DisableAutoAnonymousLogin() { autoLoginAnonymous = false; }
    void SignInByEmailClick();
    void OnBackFromSignInByEmail() { ShowMethods(true); }
    void OnAuthenticateSuccess();
    void OnAuthenticateFailed();

    void OnEnable() override;
    void OnFirstFrame() override;

    /// Has no effect on this platform.
    bool autoLoginGameCenter = false;
    bool autoLoginPlayGames = false;
    /// Whether guests are admitted at all.
    bool anonymousOnDevice = false;
    bool autoLoginAnonymous = false;

    /// All optional.
    Handle<Button> gameCenterButton;
    Handle<Button> signInAppleButton;
    Handle<Button> playGamesButton;
    Handle<Button> googleButton;
    Handle<Button> facebookButton;
    Handle<Button> signInByEmailButton;
    Handle<Button> anonymousButton;
    Handle<Node> signInMethodsNode;

    /// This screen has started a sign-in.
    Event<> doAuth;
    /// These two tell of any sign-in, whoever started it.
    Event<> authFailed;
    Event<> authSuccess;

private:
    void ShowMethods(bool shown) const;

    AuthType authType_ = AuthType::Anonymous;
};

}  // namespace pelora
