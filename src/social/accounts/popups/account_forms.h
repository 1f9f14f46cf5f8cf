#pragma once

#include "engine/routines/task.h"
#include "social/accounts/popups/form_popup.h"

namespace pelora {

/// Makes an e-mail account, which can be used once its address has been verified.
class CreateAccountPopup : public RequestPopup {
public:
    static constexpr char kName[] = "CreateAccount";

    static CreateAccountPopup& Show() { return BasePopup::Show<CreateAccountPopup>(kName, PopupShowMethod::NO_QUEUE); }

    Task<> CreateClick();
    void OnFirstFrame() override { createButton->onClick.Add(this, &CreateAccountPopup::CreateClick); }

    Handle<InputField> emailField;
    Handle<InputField> passwordField;
    Handle<InputField> rePasswordField;
    Handle<Button> createButton;
    std::string createAccountTerm;
    std::string invalidEmailTerm;
    /// Stands for every failure of the backend.
    std::string emailExistTerm;
    std::string passwordTooShortTerm;
    std::string passwordNotMatchTerm;
};

/// Asks for the e-mail with which a forgotten password is replaced.
class ForgotPasswordPopup : public RequestPopup {
public:
    static constexpr char kName[] = "ForgotPasswordPopup";

    static ForgotPasswordPopup& Show() {
        return BasePopup::Show<ForgotPasswordPopup>(kName, PopupShowMethod::NO_QUEUE);
    }

    Task<> ResetClick();
    void OnFirstFrame() override { resetButton->onClick.Add(this, &ForgotPasswordPopup::ResetClick); }

    Handle<InputField> emailField;
    Handle<Button> resetButton;
    std::string invalidEmailTerm;
    std::string passwordResetTerm;
    /// Stands for every failure of the backend.
    std::string emailNotRegisterTerm;
};

/// Changes the password of the player who is signed in, and who knows the present one.
class ChangePasswordPopup : public RequestPopup {
public:
    static constexpr char kName[] = "ChangePassword";

    static ChangePasswordPopup& Show() {
        return BasePopup::Show<ChangePasswordPopup>(kName, PopupShowMethod::NO_QUEUE);
    }

    Task<> ChangeClick();
    void OnFirstFrame() override { changeButton->onClick.Add(this, &ChangePasswordPopup::ChangeClick); }

    Handle<InputField> oldPasswordField;
    Handle<InputField> newPasswordField;
    Handle<InputField> confirmPasswordField;
    Handle<Button> changeButton;
    std::string passwordNotCorrectTerm;
    std::string passwordTooShortTerm;
    std::string passwordNotMatchTerm;
    std::string changePasswordFailedTerm;
    std::string changePasswordSuccessTerm;

private:
    Task<> ChangeTo(std::string password);
};

}  // namespace pelora
