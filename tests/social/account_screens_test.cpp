/*
 * Takes a player through the sign-in screen and the account popups against a local backend, by
 * taps and typing. Most tests start at the sign-in screen with nobody signed in, cause a refusal,
 * failure or delay through a local provider or Faults, and check the message, the buttons on offer
 * and whether the game was entered. Codes that would arrive by e-mail are read from the Outbox.
 */
#include <fstream>
#include <sstream>

#include "engine/core/template.h"
#include "platform/cloud/cloud_client.h"
#include "platform/local/backend/local_auth.h"
#include "platform/local/faults.h"
#include "platform/local/local_services.h"
#include "platform/local/sign_in/local_sign_in_clients.h"
#include "platform/preferences.h"
#include "social/accounts/authenticate_node.h"
#include "social/accounts/popups/sign_in_by_email_popup.h"
#include "support/game_test.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char kAnn[] = "ann@example.com";

class AccountScreensTest : public GameTest {
protected:
    // Set in the constructor, so that the first boot in any test already uses it.
    AccountScreensTest() { options.launch.profile = "connected"; }

    // A first boot signs a guest in by itself. Signing that guest out and restarting leads to the
    // sign-in screen, because a later start waits for a tap.
    void BootToSignInScreen() {
        Boot();
        Drive("open AccountSample");
        Drive("settle");
        Tap("signOutBtn");
        Restart();
    }

    void Tap(std::string_view name) {
        Drive(fmt::format("tap {}", name));
        Drive("settle");
    }

    /// Replaces the text of each field by typing, and taps the button.
    void Send(std::initializer_list<std::pair<const char*, const char*>> fields, std::string_view button) {
        // Fields that are not listed keep their text, so a form can be corrected one field at a
        // time.
        for (const auto& [name, text] : fields) {
            FindTapTarget(name).Require<InputField>().SetText("");
            Tap(name);
            // With an empty text nothing is typed and the field stays cleared.
            if (*text) Drive(fmt::format("type {}", text));
        }
        Tap(button);
    }

    void SignInWith(const char* password) { Send({{"emailField", kAnn}, {"passwordField", password}}, "signInButton"); }

    void Acknowledge(std::string_view text) {
        // A failed ASSERT leaves this helper but not the calling test, which then goes on.
        ASSERT_TRUE(Shows(text)) << text;
        Tap("okBtn");
    }

    std::vector<std::string> Listed(std::string_view what) {
        const Json state = State();
        std::vector<std::string> names;
        for (const Json& name : state.At(what).Items()) names.push_back(name.AsText());
        return names;
    }

    // Searches the raw bytes of each regular file in the data folder, and the log as well, for the
    // given secrets.
    void ExpectNowhere(const std::vector<std::string>& secrets) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.launch.dataFolder)) {
            if (!file.is_regular_file()) continue;
            const std::string bytes = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
            for (const auto& secret : secrets) EXPECT_EQ(bytes.find(secret), bytes.npos) << secret << file.path();
        }
        for (const auto& secret : secrets) EXPECT_FALSE(Logged(secret)) << secret;
    }

    static bool InGame() { return Scenes::Ins().CurrentName() == "Main"; }
    // Gives the code of the latest message, so it has to be read before another one is sent. At
    // least one must have been sent.
    static std::string LastCode() { return Service<Outbox>().Sent().back().code; }
};

TEST_F(AccountScreensTest, OnlyTheFirstGuestIsSignedInWithoutATap) {
    Launch();
    // One failure is enough to stop the guest's automatic sign-in. The boot that follows finds the
    // backend working again but no longer signs anyone in unasked.
    Faults::Ins().Fail("cloud.auth.signIn", 1);
    Drive("settle");
    EXPECT_TRUE(Shows("That did not work"));

    Boot();
    EXPECT_THAT(Listed("buttons"),
                UnorderedElementsAre("signInByEmailButton", "googleButton", "playGamesButton", "anonymousButton"));
    Local<LocalPlayGames>().refuses = true;
    Tap("playGamesButton");
    EXPECT_FALSE(InGame());
    Tap("anonymousButton");
    EXPECT_TRUE(InGame());
    EXPECT_EQ(UserData::UserId(), Authenticate::Auth().CurrentUser().value().userId);
    EXPECT_FALSE(FindInScene<AuthenticateNode>());
}

TEST_F(AccountScreensTest, AProviderGivesThePlayerTheirName) {
    BootToSignInScreen();
    Tap("googleButton");
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(UserData::Linked());
    EXPECT_EQ(UserData::Attr("Name").AsString(), "Baker");
}

TEST_F(AccountScreensTest, AnAutomaticGamesSignInFallsBackToAGuestOnce) {
    BootToSignInScreen();
    AuthenticateNode& screen = *FindInScene<AuthenticateNode>();
    screen.autoLoginPlayGames = true;
    Local<LocalPlayGames>().refuses = true;
    Faults::Ins().Fail("cloud.auth.signIn", 1);
    screen.Show();
    // Read before the game settles: while the automatic attempt runs, no button may be tapped.
    EXPECT_THAT(Listed("buttons"), IsEmpty());
    Drive("settle");
    // Play Games refuses without reaching the backend, so the single call is the guest's. Its
    // failure must not start another attempt.
    EXPECT_EQ(Faults::Ins().Count("cloud.auth.signIn"), 1);
    EXPECT_FALSE(InGame());

    // Play Games still refuses, but the guest's sign-in now works, so the tap ends in the game
    // with an account that is not linked.
    Tap("playGamesButton");
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(UserData::Linked());
}

TEST_F(AccountScreensTest, AFirstGuestSwitchedOffWaitsForATap) {
    BootToSignInScreen();
    AuthenticateNode& screen = *FindInScene<AuthenticateNode>();
    // Marks the first sign-in as still to come, since reaching this screen has used it up. Without
    // this the screen would wait for a tap anyway.
    Service<Preferences>().SetInt(AuthenticateNode::kFirstAuth, 1);
    screen.DisableAutoAnonymousLogin();
    screen.Show();
    Drive("settle");
    EXPECT_FALSE(InGame());
    EXPECT_THAT(Listed("buttons"), testing::Contains("anonymousButton"));

    screen.autoLoginAnonymous = true;
    screen.Show();
    Drive("settle");
    EXPECT_TRUE(InGame());
}

TEST_F(AccountScreensTest, AnEmailAccountIsCreatedVerifiedResetAndChangedAndLeaksNoSecret) {
    BootToSignInScreen();
    Tap("signInByEmailButton");
    Tap("createAccountButton");
    Send({{"emailField", kAnn}, {"passwordField", "first-secret"}, {"rePasswordField", "first-secret"}},
         "createButton");
    // The popup is still open with the typed password in it, which must not be readable on the
    // screen.
    EXPECT_FALSE(Shows("first-secret"));
    Acknowledge("Your account is ready");
    EXPECT_THAT(Listed("popups"), ElementsAre("SignInByEmail"));
    // Kept now, because the reset further down sends a newer code.
    const std::string verification = LastCode();

    SignInWith("first-secret");
    Acknowledge("verify your address");
    ExpectNowhere({"first-secret", verification});
    // An account whose address is not verified must not be signed in after a restart.
    Restart();
    EXPECT_FALSE(Authenticate::Auth().CurrentUser());
    Local<LocalAuth>().VerifyEmail(verification);

    Tap("signInByEmailButton");
    SignInWith("wrong-secret");
    Acknowledge("could not sign you in");
    Tap("forgotPasswordButton");
    Send({{"emailField", "bob@example.com"}}, "resetButton");
    Acknowledge("There is no account");
    Send({{"emailField", kAnn}}, "resetButton");
    Acknowledge("choose a new password");
    const std::string reset = LastCode();
    Local<LocalAuth>().ResetPassword(reset, "second-secret");
    // The reset replaces the password, so the old one is tried first and must fail.
    SignInWith("first-secret");
    Acknowledge("could not sign you in");
    SignInWith("second-secret");
    ASSERT_TRUE(InGame());

    Drive("open AccountSample");
    Drive("settle");
    Tap("changePasswordBtn");
    Send({{"oldPasswordField", "wrong-secret"},
          {"newPasswordField", "third-secret"},
          {"confirmPasswordField", "third-secret"}},
         "changeButton");
    Acknowledge("not your current password");
    Faults::Ins().Fail("cloud.auth.password", 1);
    // Corrects the old password alone. The two other fields still hold "third-secret", and the
    // next tap sends the same form again once the single failure is spent.
    Send({{"oldPasswordField", "second-secret"}}, "changeButton");
    Acknowledge("could not be changed. [0]");
    Tap("changeButton");
    Acknowledge("has been changed");
    EXPECT_THAT(Listed("popups"), ElementsAre("AccountSample"));
    // "-secret" is the common end of all the passwords used here, so one search covers them. The
    // tokens are fetched as they stand, without a refresh.
    ExpectNowhere({"-secret", reset, Await(Authenticate::Auth().IdentityToken(false)),
                   Await(Service<CloudClient>().InstallationToken(false)),
                   Await(Authenticate::GetGoogleCredential()).value().secret});

    const std::string ann = UserData::UserId();
    Authenticate::Logout();
    Restart();
    Tap("signInByEmailButton");
    SignInWith("third-secret");
    EXPECT_TRUE(InGame());
    EXPECT_EQ(UserData::UserId(), ann);
}

TEST_F(AccountScreensTest, AFormNamesItsFirstMistakeForThreeSecondsAndAsksTheBackendNothing) {
    BootToSignInScreen();
    Tap("signInByEmailButton");
    SignInWith("");
    EXPECT_TRUE(Shows("Enter your password"));
    Tap("createAccountButton");
    // Both fields are wrong, and the address is named first. "crème" has five characters but six
    // bytes in UTF-8, so the next check shows that characters are counted.
    Send({{"emailField", "ann"}, {"passwordField", "crème"}}, "createButton");
    EXPECT_TRUE(Shows("not an e-mail address"));
    Send({{"emailField", kAnn}}, "createButton");
    EXPECT_TRUE(Shows("needs at least 6"));
    RunSeconds(2);
    Send({{"passwordField", "sixsix"}, {"rePasswordField", "sixsiX"}}, "createButton");
    // By now 4.7 seconds have passed since the earlier message, so the new one must have three
    // seconds of its own. After another 0.4 it has had 3.1 and is gone.
    RunSeconds(2.7);
    EXPECT_TRUE(Shows("passwords differ"));
    RunSeconds(0.4);
    EXPECT_FALSE(Shows("passwords differ"));
    EXPECT_EQ(Faults::Ins().Count("cloud.auth"), 0);

    Faults::Ins().Stall("cloud.auth");
    Send({{"rePasswordField", "sixsix"}}, "createButton");
    // No button can be tapped while the request hangs. They return when it has timed out.
    EXPECT_THAT(Listed("buttons"), IsEmpty());
    RunSeconds(Faults::kDefaultTimeout + 1);
    Acknowledge("already an account");
    EXPECT_THAT(Listed("buttons"), UnorderedElementsAre("createButton", "closeBtn"));
}

TEST_F(AccountScreensTest, ADoubleTapIsOneAttemptWhoseOutcomeAClosedPopupIgnores) {
    BootToSignInScreen();
    Tap("signInByEmailButton");
    Faults::Ins().Stall("cloud.auth");
    SignInWith("sprinkles");
    // The first attempt is still held back, so this tap must not send a second one.
    Tap("signInButton");
    EXPECT_EQ(Faults::Ins().Count("cloud.auth"), 1);

    Drive("tap closeBtn");
    // Lets the answer through after the popup has closed. It must not open a message.
    Faults::Ins().Clear();
    Drive("settle");
    EXPECT_THAT(Listed("popups"), IsEmpty());

    Tap("signInByEmailButton");
    Tap("closeBtn");
    Drive("start");
    EXPECT_TRUE(InGame());
}

}  // namespace
}  // namespace pelora
