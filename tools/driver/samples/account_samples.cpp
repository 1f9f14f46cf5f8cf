/*
 * Gives the showroom an account popup built here, the sign-in screen over a splash look, and the
 * info popup with a fixed text. The account popup's builder adds its component first and then
 * fills the component's three handles while it lays out the panel. From then on OnUpdate rewrites
 * both labels and the claim button from the account and invite services. The buttons call those
 * services and leave the labels alone, so a result becomes visible with a later update.
 */
#include "driver/samples/account_samples.h"

#include "driver/samples/showroom.h"
#include "engine/core/template.h"
#include "foundation/helpers/string_ext.h"
#include "social/accounts/accounts_layout.h"
#include "social/accounts/popups/account_forms.h"
#include "social/accounts/popups/info_popup.h"
#include "social/invites/game_social.h"
#include "social/invites/user_social_data.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

class AccountSample final : public BasePopup {
public:
    // Polls the services instead of listening to them, so a sign-in, a sign-out or a claim shows
    // up whichever button caused it. The empty optional is tested first, because the user may only
    // be read when there is one.
    void OnUpdate() override {
        const std::optional<CloudUser> user = Authenticate::Auth().CurrentUser();
        userText->SetText(!user ? "Signed out" : user->IsAnonymous() ? "Guest" : user->email);
        friendsText->SetText(fmt::format("Friends who joined: {}", GameSocial::InviteCount()));
        const InviteReward* tier = GameSocial::InviteReward();
        // A null tier stops the test before tier->require is read and leaves the button disabled.
        claimBtn->SetInteractable(tier && UserSocialData::Ins().CanClaimInviteReward(tier->require));
    }

    Task<> Invite() {
        // The inner co_await finishes first, so the share starts with the link in hand.
        co_await GameSocial::Share("Come and bake with me!", co_await GameSocial::GetOrCreateInviteLink());
        InfoPopup::Show("Your invite link is on the clipboard.");
    }

    Handle<Label> userText;
    Handle<Label> friendsText;
    Handle<Button> claimBtn;
};

void BuildAccountSample(Node& root) {
    auto panel = PopupFrame(root, "Your account");
    auto& sample = root.Add<AccountSample>();
    panel.closeButton->onClick.Add(&sample, &AccountSample::Hide);
    // The size set here is only a default: the placed button is returned so that a caller can
    // still override it, as the invite row does with a width of 350.
    const auto action = [&](Node& parent, std::string name, std::string text, Flavor flavor,
                            std::function<void()> run) {
        auto button = TextButton(parent, std::move(name), std::move(text), flavor).Size(374, 112);
        button->onClick.Add(sample, std::move(run));
        return button;
    };

    Icon(panel, "user", 160);
    sample.userText = Heading(panel, {}).Size(760, 64);
    auto account = Row(panel);
    action(account, "linkBtn", "Link Google", Flavor::Blue, [] { Authenticate::LinkAccount(AuthType::Google); });
    action(account, "changePasswordBtn", "New password", Flavor::Blue, ChangePasswordPopup::Show);
    action(panel, "signOutBtn", "Sign out", Flavor::Cream, Authenticate::Logout);

    auto well = Column(panel).Backed("ui/well").Pad({16, 32, 16, 32});
    sample.friendsText = Heading(well, {}, 44).Size(700, 56);
    auto invites = Row(well, 16);
    action(invites, "inviteBtn", "Invite", Flavor::Green, [&sample] { sample.Invite(); }).Width(350);
    sample.claimBtn = action(invites, "claimBtn", "Claim", Flavor::Gold, GameSocial::ClaimInviteReward).Width(350);
}

}  // namespace

void AddAccountSamples() {
    Templates::Ins().Add(TemplateKind::Popup, "AccountSample", BuildAccountSample);
    Templates::Ins().Add(TemplateKind::Screen, "SignInScreen", [](Node& root) {
        SplashLook(Box(root));
        BuildSignInScreen(Box(root));
    });
    Showroom::Ins().SetOpener(InfoPopup::kName, [] { InfoPopup::Show(StringExt::ToLocalized("TXT_ACCOUNT_CREATED")); });
}

}  // namespace pelora
