/*
 * Sends one e-mail sign-in at a time and listens to the shared Authenticate events only while it
 * runs. EndAttempt closes every attempt, whether by success, failure or the popup hiding, so
 * outcomes of other sign-ins do not reach this popup.
 */
#include "social/accounts/popups/sign_in_by_email_popup.h"

#include "foundation/helpers/string_ext.h"
#include "social/accounts/authenticate.h"
#include "social/accounts/popups/account_forms.h"

namespace pelora {

void SignInByEmailPopup::OnFirstFrame() {
    signInButton->onClick.Add(this, &SignInByEmailPopup::SignInClick);
    forgotPasswordButton->onClick.Add(this, &SignInByEmailPopup::ForgotPasswordClick);
    createAccountButton->onClick.Add(this, &SignInByEmailPopup::CreateAccountClick);
}

void SignInByEmailPopup::SignInClick() {
    if (attempting_ || !Check(StringExt::ValidateEmail(emailField->Text()), "TXT_EMAIL_INVALID") ||
        !Check(!passwordField->Text().empty(), "TXT_PASSWORD_EMPTY")) {
        return;
    }
    attempting_ = true;
    // Added before the request starts, so that even an immediate outcome is heard.
    Authenticate::authenticateFailed().Add(this, &SignInByEmailPopup::OnAuthenticateFailed);
    Authenticate::authenticateSuccess().Add(this, &SignInByEmailPopup::OnAuthenticateSuccess);
    Authenticate::LoginWithEmail(emailField->Text(), passwordField->Text());
}

void SignInByEmailPopup::CreateAccountClick() {
    CreateAccountPopup::Show();
}

void SignInByEmailPopup::ForgotPasswordClick() {
    ForgotPasswordPopup::Show();
}

void SignInByEmailPopup::OnAuthenticateSuccess() {
    EndAttempt();
    // Must be set before Hide, because OnHide reads it to decide whether to call onBack.
    hideByAuthSuccess_ = true;
    Hide();
}

void SignInByEmailPopup::OnAuthenticateFailed(int code) {
    EndAttempt();
    Tell(code == AuthError::kUnverifiedEmail ? unverifiedEmailTerm : loginFailedTerm);
}

void SignInByEmailPopup::OnHide() {
    FormPopup::OnHide();
    if (!hideByAuthSuccess_) onBack();
}

// Also runs when no attempt is under way, as on hiding after a success, which has already ended
// it.
void SignInByEmailPopup::EndAttempt() {
    attempting_ = false;
    Authenticate::authenticateFailed().Remove(*this);
    Authenticate::authenticateSuccess().Remove(*this);
}

}  // namespace pelora
