#pragma once

#include "social/accounts/popups/form_popup.h"

namespace pelora {

/// Signs in with an address and a password, and leads to the forms for a new account and a forgotten password.
class SignInByEmailPopup : public FormPopup {
public:
    static constexpr char kName[] = "SignInByEmail";

    static SignInByEmailPopup& Show() { return BasePopup::Show<SignInByEmailPopup>(kName, PopupShowMethod::NO_QUEUE); }

    /// Does nothing while an attempt is under way.
    void SignInClick();
    void CreateAccountClick();
    void ForgotPasswordClick();
    void OnAuthenticateSuccess();
    void OnAuthenticateFailed(int code);

    void OnFirstFrame() override;
    void OnWillHide() override { EndAttempt(); }
    void OnHide() override;

    Handle<InputField> emailField;
    Handle<InputField> passwordField;
    Handle<Button> signInButton;
    Handle<Button> forgotPasswordButton;
    Handle<Button> createAccountButton;
    std::string loginFailedTerm;
    std::string unverifiedEmailTerm;
    /// Called when the popup has closed without a sign-in.
    Callback<> onBack;

private:
    void EndAttempt();

    bool attempting_ = false;
    bool hideByAuthSuccess_ = false;
};

}  // namespace pelora
