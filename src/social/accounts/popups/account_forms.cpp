/*
 * Handles the send buttons of the three account forms. Each checks its fields on the device, locks
 * its buttons, awaits Authenticate and then reports through an InfoPopup. Text is copied out of
 * the fields first, so what was checked is what is sent.
 */
#include "social/accounts/popups/account_forms.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "foundation/helpers/string_ext.h"
#include "social/accounts/authenticate.h"
#include "social/accounts/popups/info_popup.h"

namespace pelora {
namespace {

// Counts decoded characters, not bytes: "ééé" takes six bytes in UTF-8 but counts as three.
bool LongEnough(const std::string& password) {
    return DecodeUtf8(password).size() >= CloudAuth::kShortestPassword;
}

// Turns a thrown error into false, so a form can branch on it. The result is dropped and the
// reason goes only to the log, which is why the player sees one general message.
template <class T>
Task<bool> Succeeds(Task<T> request) {
    try {
        co_await request;
        co_return true;
    } catch (const std::exception& error) {
        Log::Info("The account request failed: {}", error.what());
        co_return false;
    }
}

}  // namespace

Task<> CreateAccountPopup::CreateClick() {
    const std::string email = emailField->Text();
    const std::string password = passwordField->Text();
    // The && chain stops at the first check that fails, so only that error is shown.
    const bool valid = Check(StringExt::ValidateEmail(email), invalidEmailTerm) &&
                       Check(LongEnough(password), passwordTooShortTerm) &&
                       Check(password == rePasswordField->Text(), passwordNotMatchTerm);
    if (!valid) co_return;

    SetBusy(*createButton, true);
    if (co_await Succeeds(Authenticate::CreateUserWithEmailAndPassword(email, password))) {
        // The buttons stay locked, since the form closes with the message; only a failure unlocks
        // them.
        co_return TellAndClose(createAccountTerm);
    }
    Tell(emailExistTerm);
    SetBusy(*createButton, false);
}

Task<> ForgotPasswordPopup::ResetClick() {
    const std::string email = emailField->Text();
    if (!Check(StringExt::ValidateEmail(email), invalidEmailTerm)) co_return;

    SetBusy(*resetButton, true);
    if (co_await Succeeds(Authenticate::SendPasswordResetEmail(email))) co_return TellAndClose(passwordResetTerm);
    SetBusy(*resetButton, false);
    Tell(emailNotRegisterTerm);
}

Task<> ChangePasswordPopup::ChangeClick() {
    const std::string oldPassword = oldPasswordField->Text();
    const std::string newPassword = newPasswordField->Text();
    const bool valid = Check(LongEnough(oldPassword) && LongEnough(newPassword), passwordTooShortTerm) &&
                       Check(newPassword == confirmPasswordField->Text(), passwordNotMatchTerm);
    if (!valid) co_return;

    SetBusy(*changeButton, true);
    // The old password has to be accepted before the new one is sent.
    if (co_await Succeeds(Authenticate::ReauthenticateWithPassword(oldPassword))) {
        co_await ChangeTo(newPassword);
    } else {
        Tell(passwordNotCorrectTerm);
    }
    SetBusy(*changeButton, false);
}

Task<> ChangePasswordPopup::ChangeTo(std::string password) {
    // Needs no Succeeds around it, as the failure arrives inside the result.
    const UpdatePasswordResult result = co_await Authenticate::UpdatePasswordAsync(std::move(password));
    if (result.success) {
        Hide();
        Tell(changePasswordSuccessTerm);
    } else {
        // Adds the backend's reason in brackets: "Failed" with the error "too weak" reads "Failed
        // [too weak]".
        InfoPopup::Show(fmt::format("{} [{}]", StringExt::ToLocalized(changePasswordFailedTerm), result.error));
    }
}

}  // namespace pelora
