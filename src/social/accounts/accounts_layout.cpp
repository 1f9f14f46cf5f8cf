#include "social/accounts/accounts_layout.h"

#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "social/accounts/popups/account_forms.h"
#include "social/accounts/popups/info_popup.h"
#include "social/accounts/popups/sign_in_by_email_popup.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

constexpr int kSignInCanvasOrder = 10;
constexpr float kFormWidth = 772;
constexpr float kMethodHeight = 128;
constexpr int kLongestEntry = 254;

/// A field under its caption.
InputField& Entry(Node& panel, std::string name, std::string caption, std::string hint) {
    auto column = Column(panel, 8);
    Heading(column, std::move(caption), 40).Width(kFormWidth - 24).Align(kLeft);
    auto field = TextBox(column, std::move(name), std::move(hint)).Width(kFormWidth);
    field->characterLimit = kLongestEntry;
    return *field;
}

InputField& EmailEntry(Node& panel) {
    return Entry(panel, "emailField", "E-mail", "you@example.com");
}

InputField& PasswordEntry(Node& panel, std::string name, std::string caption, std::string hint) {
    InputField& field = Entry(panel, std::move(name), std::move(caption), std::move(hint));
    field.masked = true;
    return field;
}

/// Starts a form, whose close button hides it.
template <std::derived_from<FormPopup> Popup>
std::pair<Popup&, Node&> BeginForm(Node& root, std::string title) {
    const auto panel = PopupFrame(root, std::move(title));
    panel->spacing = 24;
    auto& popup = root.Add<Popup>();
    panel.closeButton->onClick.Add(&popup, &Popup::Hide);
    if constexpr (std::derived_from<Popup, RequestPopup>) popup.backButton = panel.closeButton;
    return {popup, panel};
}

/// The line for errors, and the main button, which Enter in any field presses too.
Button& EndForm(FormPopup& popup, Node& panel, std::string name, std::string text) {
    popup.errorText = Text(panel, {}, 36).Tint(kCherry).Size(kFormWidth, 48);
    Button& button = *TextButton(panel, std::move(name), std::move(text)).Width(560);
    for (InputField* field : panel.FindAllInChildren<InputField>()) field->onSubmit.Add(&button, &Button::Click);
    return button;
}

void BuildSignInByEmail(Node& root) {
    auto [popup, panel] = BeginForm<SignInByEmailPopup>(root, "Sign in");
    popup.emailField = EmailEntry(panel);
    popup.passwordField = PasswordEntry(panel, "passwordField", "Password", "Your password");
    popup.signInButton = EndForm(popup, panel, "signInButton", "Sign in");
    auto others = Row(panel, 20);
    popup.forgotPasswordButton =
        TextButton(others, "forgotPasswordButton", "Forgot password", Flavor::Cream).Size(376, 96);
    popup.createAccountButton = TextButton(others, "createAccountButton", "New account", Flavor::Blue).Size(376, 96);
    popup.loginFailedTerm = "TXT_LOGIN_FAILED";
    popup.unverifiedEmailTerm = "TXT_EMAIL_UNVERIFIED";
}

void BuildCreateAccount(Node& root) {
    auto [popup, panel] = BeginForm<CreateAccountPopup>(root, "New account");
    popup.emailField = EmailEntry(panel);
    popup.passwordField = PasswordEntry(panel, "passwordField", "Password", "At least 6 characters");
    popup.rePasswordField = PasswordEntry(panel, "rePasswordField", "Repeat password", "The same once more");
    popup.createButton = EndForm(popup, panel, "createButton", "Create");
    popup.createAccountTerm = "TXT_ACCOUNT_CREATED";
    popup.invalidEmailTerm = "TXT_EMAIL_INVALID";
    popup.emailExistTerm = "TXT_EMAIL_EXISTS";
    popup.passwordTooShortTerm = "TXT_PASSWORD_TOO_SHORT";
    popup.passwordNotMatchTerm = "TXT_PASSWORD_NOT_MATCH";
}

void BuildForgotPassword(Node& root) {
    auto [popup, panel] = BeginForm<ForgotPasswordPopup>(root, "Forgot password");
    Icon(panel, "mail", 200);
    Text(panel, "Tell us your address, and we will send you a link to choose a new password.");
    Spacer(panel, 4);
    popup.emailField = EmailEntry(panel);
    popup.resetButton = EndForm(popup, panel, "resetButton", "Send link");
    popup.invalidEmailTerm = "TXT_EMAIL_INVALID";
    popup.passwordResetTerm = "TXT_PASSWORD_RESET_SENT";
    popup.emailNotRegisterTerm = "TXT_EMAIL_NOT_REGISTERED";
}

void BuildChangePassword(Node& root) {
    auto [popup, panel] = BeginForm<ChangePasswordPopup>(root, "New password");
    popup.oldPasswordField = PasswordEntry(panel, "oldPasswordField", "Current password", "The one you use now");
    popup.newPasswordField = PasswordEntry(panel, "newPasswordField", "New password", "At least 6 characters");
    popup.confirmPasswordField =
        PasswordEntry(panel, "confirmPasswordField", "Repeat new password", "The same once more");
    popup.changeButton = EndForm(popup, panel, "changeButton", "Change");
    popup.passwordNotCorrectTerm = "TXT_PASSWORD_NOT_CORRECT";
    popup.passwordTooShortTerm = "TXT_PASSWORD_TOO_SHORT";
    popup.passwordNotMatchTerm = "TXT_PASSWORD_NOT_MATCH";
    popup.changePasswordFailedTerm = "TXT_PASSWORD_CHANGE_FAILED";
    popup.changePasswordSuccessTerm = "TXT_PASSWORD_CHANGED";
}

void BuildInfo(Node& root) {
    auto panel = PopupFrame(root, "Account", {.width = 820, .ribbon = Flavor::Blue, .closeButton = false});
    auto& popup = root.Add<InfoPopup>();
    popup.infoText = Text(panel, {}, 44);
    Spacer(panel, 4);
    TextButton(panel, "okBtn", "OK").Size(360, 128)->onClick.Add(&popup, &InfoPopup::Hide);
}

}  // namespace

AuthenticateNode& BuildSignInScreen(Node& root) {
    auto& screen = root.Add<AuthenticateNode>();
    screen.anonymousOnDevice = screen.autoLoginAnonymous = true;

    auto panel =
        Column(root, 20).Named("Methods").Backed("ui/panel").Pad({64, 120, 64, 76}).Width(940).Inside(kBottom, 0, 56);
    screen.signInMethodsNode = panel;
    Ribbon(panel, "Welcome!", {620, 150}).At(kTop, 0, -20);

    const auto method = [](Node& parent, std::string name, std::string text, float width = kFormWidth) {
        return TextButton(parent, std::move(name), std::move(text), Flavor::Blue).Size(width, kMethodHeight);
    };
    constexpr float kHalfWidth = (kFormWidth - 20) / 2;
    auto hint = Text(panel, "Sign in to keep your bakery on every device.", 36).Size(kFormWidth, 56);
    screen.signInByEmailButton =
        IconButton(panel, "signInByEmailButton", "mail", "E-mail", Flavor::Strawberry).Size(kFormWidth, kMethodHeight);
    auto providers = Row(panel, 20);
    screen.googleButton = method(providers, "googleButton", "Google", kHalfWidth);
    screen.playGamesButton = method(providers, "playGamesButton", "Play Games", kHalfWidth);
    screen.signInAppleButton = method(panel, "signInAppleButton", "Apple").Hidden();
    screen.gameCenterButton = method(panel, "gameCenterButton", "Game Center").Hidden();
    screen.facebookButton = method(panel, "facebookButton", "Facebook").Hidden();
    screen.anonymousButton =
        IconButton(panel, "anonymousButton", "play", "Play as guest", Flavor::Green).Size(kFormWidth, kMethodHeight);

    screen.authFailed.Add(
        screen, [&hint = *hint] { Place(hint).Tint(kCherry)->SetText("That did not work. Please try again."); });
    screen.authSuccess.Add(screen, [&root] { root.Destroy(); });
    return screen;
}

void ShowSignInScreen() {
    const auto build = [](Node& root) {
        root.Add<Canvas>(kSignInCanvasOrder);
        BuildSignInScreen(root);
    };
    Instantiate({"SignInScreen", build}).Require<AuthenticateNode>().Show();
}

void RegisterAccountPopups() {
    Templates& templates = Templates::Ins();
    templates.Add(TemplateKind::Popup, SignInByEmailPopup::kName, BuildSignInByEmail);
    templates.Add(TemplateKind::Popup, CreateAccountPopup::kName, BuildCreateAccount);
    templates.Add(TemplateKind::Popup, ForgotPasswordPopup::kName, BuildForgotPassword);
    templates.Add(TemplateKind::Popup, ChangePasswordPopup::kName, BuildChangePassword);
    templates.Add(TemplateKind::Popup, InfoPopup::kName, BuildInfo);
}

}  // namespace pelora
