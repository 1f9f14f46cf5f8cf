/*
 * Tests the sign-in layer without its screens: providers, e-mail accounts, linking and Apple's
 * nonce. The fixture listens to the four announcements and writes them into one text, so a test
 * awaits a task and compares what was heard. Local providers and a local backend give the answers,
 * and Faults makes single calls fail. The last part puts a scripted Apple manager in place, which
 * answers when it is updated and notes what it was asked.
 */
#include "social/accounts/authenticate.h"

#include <set>

#include "engine/data/calendar.h"
#include "platform/local/backend/local_auth.h"
#include "platform/local/sign_in/local_sign_in_clients.h"
#include "platform/preferences.h"
#include "social/accounts/sign_in_with_apple_helper.h"
#include "support/player_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr char kAnn[] = "ann@example.com";

/// Notes every announcement: "in", "failed 74", "linked", "not linked".
class AuthenticateTest : public PlayerTest {
protected:
    // The listeners are added after the base class has set up the world, and are bound to this
    // fixture.
    void SetUpWorld() override {
        PlayerTest::SetUpWorld();
        Authenticate::authenticateSuccess().Add(*this, [this](const CloudUser& user) { Hear("in", user); });
        // A failure carries no user, so it also resets the announced user to an empty one.
        Authenticate::authenticateFailed().Add(*this, [this](int code) { Hear(fmt::format("failed {}", code), {}); });
        Authenticate::linkAccountSuccess().Add(*this, [this](const CloudUser& user) { Hear("linked", user); });
        Authenticate::linkAccountFailed().Add(*this, [this](const CloudUser& user) { Hear("not linked", user); });
    }

    std::string Outcome(const Task<>& task) {
        Await(task);
        // Hands over the text and empties it, so each outcome holds what was heard since the last
        // one. Two announcements would run together as "inin" and fail the comparison.
        return std::exchange(heard_, {});
    }

    template <class T>
    void ExpectFailure(const Task<T>& task, const std::string& message) {
        // The whole message must match, not a part of it.
        EXPECT_THAT([&] { Await(task); }, ThrowsMessage<std::exception>(StrEq(message)));
    }

    // Throws when nobody is signed in, which fails the test at that point.
    static CloudUser User() { return Authenticate::Auth().CurrentUser().value(); }
    static std::string LastCode() { return Service<Outbox>().Sent().back().code; }

    CloudUser announced;

private:
    void Hear(const std::string& what, const CloudUser& user) {
        heard_ += what;
        announced = user;
    }

    std::string heard_;
};

TEST_F(AuthenticateTest, EachProviderSignsItsPlayerInToOneAccountOrRefuses) {
    const std::pair<AuthType, LocalProvider*> providers[] = {{AuthType::GameCenter, &Local<LocalGameCenter>()},
                                                             {AuthType::Google, &Local<LocalGoogleSignIn>()},
                                                             {AuthType::PlayGames, &Local<LocalPlayGames>()}};
    std::set<std::string> accounts;
    for (const auto& [type, provider] : providers) {
        SCOPED_TRACE(static_cast<int>(type));
        // All three providers give the same id and address, yet the set must end with three
        // accounts: an id counts within its provider.
        provider->account = {"42", "Ann", kAnn, "ann.png"};
        EXPECT_EQ(Outcome(Authenticate::Login(type)), "in");
        EXPECT_EQ(announced.displayName, "Ann");
        EXPECT_EQ(User().photoUrl, "ann.png");
        accounts.insert(User().userId);

        Authenticate::Logout();
        // Logging out has to sign out of the provider's client too, not just of the backend.
        EXPECT_FALSE(Local<LocalGoogleSignIn>().SignedIn());
        provider->refuses = true;
        EXPECT_EQ(Outcome(Authenticate::Login(type)), "failed 0");
        EXPECT_FALSE(Authenticate::Credential());
        EXPECT_FALSE(Authenticate::Auth().CurrentUser());

        provider->refuses = false;
        // The provider now gives another name, but the account was created with "Ann" and keeps
        // it.
        provider->account->displayName = "Another name";
        EXPECT_EQ(Outcome(Authenticate::Login(type)), "in");
        EXPECT_EQ(announced.displayName, "Ann");
        // Adds nothing to the set if the second sign-in comes to the same account as the first.
        accounts.insert(User().userId);
    }
    EXPECT_EQ(accounts.size(), 3);
    EXPECT_EQ(Authenticate::LinkingEmail(), kAnn);
    EXPECT_TRUE(Logged("GetGoogleCredential - 2 - "));
}

TEST_F(AuthenticateTest, EverySignInEndsInOneAnnouncement) {
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Facebook)), "failed 0");
    EXPECT_TRUE(Logged("Credential of Facebook is not avaiable"));
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Apple)), "failed 0");
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Anonymous)), "in");
    // A guest has no provider profile to pass on, so that call must not be made.
    EXPECT_EQ(Faults::Ins().Count("cloud.auth.profile"), 0);

    // Breaks a Play Games sign-in at three different calls, one at a time. Each fault is used up
    // by its attempt, and each must end in exactly one announcement.
    for (const char* call : {"signIn.playGames.access", "cloud.auth.signIn", "cloud.auth.profile"}) {
        Faults::Ins().Fail(call, 1);
        EXPECT_EQ(Outcome(Authenticate::Login(AuthType::PlayGames)), "failed 0") << call;
    }
}

TEST_F(AuthenticateTest, AProvidersTokenCountsOnceAndOnlyAsThatProviders) {
    ExpectFailure(Authenticate::LoginWithCredential(std::nullopt), "Credential is null");
    const AuthCredential credential = Await(Authenticate::GetGoogleCredential()).value();
    // Offers Google's secret as Apple's. The refusal must not use the token up, because the next
    // step signs in with it. The step after that shows that one use is all it has.
    EXPECT_THROW(Await(Authenticate::LoginWithCredential(AuthCredential{ProviderId::kApple, credential.secret})),
                 ServiceError);
    EXPECT_EQ(Outcome(Authenticate::LoginWithCredential(credential)), "in");
    EXPECT_THROW(Await(Authenticate::LoginWithCredential(credential)), ServiceError);
}

TEST_F(AuthenticateTest, AnEmailAccountWorksOnceItIsVerified) {
    EXPECT_THROW(Await(Authenticate::CreateUserWithEmailAndPassword(kAnn, "five5")), ServiceError);
    const std::string ann = Await(Authenticate::CreateUserWithEmailAndPassword(kAnn, "sprinkles")).userId;
    // Differs from the first address in upper and lower case alone, which does not make it another
    // account.
    EXPECT_THROW(Await(Authenticate::CreateUserWithEmailAndPassword("Ann@Example.com", "takeover")), ServiceError);

    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail(kAnn, "sprinkles")), "failed 74");
    // The sign-in is reported as failed with 74, but the unverified user is still the current one.
    EXPECT_EQ(User().userId, ann);
    // The latest code is for verifying the address and must not work for a reset. The refused
    // attempt leaves it valid for its own purpose.
    EXPECT_THROW(Local<LocalAuth>().ResetPassword(LastCode(), "takeover"), ServiceError);
    Local<LocalAuth>().VerifyEmail(LastCode());

    SwitchDevice("tablet");
    // A wrong password and an unknown address give the same code, so the answer does not tell
    // which addresses have an account.
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail(kAnn, "takeover")), "failed 2");
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail("bob@example.com", "sprinkles")), "failed 2");
    EXPECT_FALSE(Authenticate::Auth().CurrentUser());
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail("ANN@example.com", "sprinkles")), "in");
    EXPECT_EQ(announced.userId, ann);

    // "short" has five characters and is refused. The password in use stays as it was.
    EXPECT_EQ(Await(Authenticate::UpdatePasswordAsync("short")).error, "4");
    EXPECT_TRUE(Await(Authenticate::UpdatePasswordAsync("glazing")).success);
    EXPECT_EQ(User().userId, ann);
    // The phone was signed in before the password changed on the tablet, and that session must
    // have ended.
    SwitchDevice("phone");
    EXPECT_FALSE(Authenticate::Auth().CurrentUser());
}

TEST_F(AuthenticateTest, AResetCodeIsGoodOnceAndForAnHourAndSignsEveryoneOut) {
    Await(Authenticate::CreateUserWithEmailAndPassword(kAnn, "sprinkles"));
    Await(Authenticate::SendPasswordResetEmail(kAnn));
    // One second past the code's lifetime. The code is refused for its age here, and further down
    // for having been used.
    Calendar::Ins().Set(Calendar::Ins().Now().AddSeconds(Outbox::kResetSeconds + 1));
    EXPECT_THROW(Local<LocalAuth>().ResetPassword(LastCode(), "too late"), ServiceError);

    Await(Authenticate::SendPasswordResetEmail(kAnn));
    Local<LocalAuth>().ResetPassword(LastCode(), "glazing");
    EXPECT_THROW(Local<LocalAuth>().ResetPassword(LastCode(), "once more"), ServiceError);
    // Creating the account had signed this device in. The reset ends that session, so the player
    // must sign in with the new password.
    EXPECT_FALSE(Authenticate::Auth().CurrentUser());
    EXPECT_EQ(Outcome(Authenticate::LoginWithEmail(kAnn, "glazing")), "in");
}

TEST_F(AuthenticateTest, LinkingKeepsTheGuestsAccountAndTakesNobodyElses) {
    const std::string guest = SignIn();
    ExpectFailure(Authenticate::LinkAccount(AuthType::Anonymous), "Can not link account with Anonymous type");
    EXPECT_EQ(Outcome(Authenticate::LinkAccount(AuthType::Facebook)), "not linked");

    // Not awaited yet, so the second link meets one that is still running. It must be done at once
    // and add no announcement of its own.
    const Task<> link = Authenticate::LinkAccount(AuthType::Google);
    EXPECT_TRUE(Authenticate::LinkAccount(AuthType::PlayGames).Done());
    EXPECT_EQ(Outcome(link), "linked");
    // Linking keeps the guest's id and takes over the provider's display name.
    EXPECT_EQ(announced.userId, guest);
    EXPECT_EQ(User().displayName, "Baker");
    // Leaves the link in place and writes a log line. The sign-in at the end of the test still
    // reaches the guest's account through Google.
    Await(Authenticate::UnlinkAccount());
    EXPECT_TRUE(Logged("The account signs in with google"));

    const std::string other = SignIn();
    // The Google account already belongs to the first guest, so a second one cannot take it and
    // stays as it was.
    EXPECT_EQ(Outcome(Authenticate::LinkAccount(AuthType::Google)), "not linked");
    EXPECT_EQ(announced.userId, other);
    // A failed link must clear the running state, or later links would return at once.
    EXPECT_FALSE(Authenticate::Linking());

    Restart();
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Google)), "in");
    EXPECT_EQ(announced.userId, guest);
}

TEST_F(AuthenticateTest, ALinkFailsWhenSomeoneElseHasSignedInMeanwhile) {
    SignIn();
    const Task<> link = Authenticate::LinkAccount(AuthType::PlayGames);
    // The user changes while the link is under way. It must not attach the provider to the new
    // guest, who stays anonymous.
    Authenticate::Logout();
    SignIn();
    EXPECT_EQ(Outcome(link), "not linked");
    EXPECT_TRUE(User().IsAnonymous());
}

TEST_F(AuthenticateTest, WhatNeedsAUserFailsCleanlyWithoutOne) {
    // Without a user this must simply finish. An exception here would end the test.
    Await(Authenticate::UnlinkAccount());
    EXPECT_THROW(Await(Authenticate::ReauthenticateWithPassword("sprinkles")), std::exception);
    const UpdatePasswordResult result = Await(Authenticate::UpdatePasswordAsync("sprinkles"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "Unknown error");
    ExpectFailure(Authenticate::LinkAccount(AuthType::Google), "Can not link account with non-auth user");
    // All the calls so far must have been turned down on the device, before reaching the backend.
    EXPECT_EQ(Faults::Ins().Count("cloud.auth"), 0);

    const Task<bool> deletion = Authenticate::DeleteAccount();
    // The task does not fail at once: after 0.9 seconds it is still running, and the failure comes
    // later.
    RunSeconds(0.9);
    EXPECT_TRUE(deletion.Running());
    ExpectFailure(deletion, "DeleteAccount Not support this platform");
}

TEST_F(AuthenticateTest, TheGamesServiceNamesItsPlayerWithoutASignInToTheBackend) {
    EXPECT_EQ(Await(Authenticate::LoadSocialUser()).userName, "Baker");
    EXPECT_FALSE(Authenticate::Auth().CurrentUser());
    Local<LocalPlayGames>().refuses = true;
    ExpectFailure(Authenticate::LoadSocialUser(), "Failed to Authenticate In PlayGamesPlatform");
}

using Apple = SignInWithAppleHelper;

TEST_F(AuthenticateTest, ANonceIsRandomAndWithoutAManagerEveryRequestFailsAtOnce) {
    // At this length it is practically certain that each character of the set turns up. Equal sets
    // then mean that none is left out and no other is used.
    const std::string text = Apple::GenerateRandomString(4000);
    EXPECT_EQ(text.size(), 4000);
    EXPECT_EQ(std::set(text.begin(), text.end()), std::set(Apple::charset.begin(), Apple::charset.end()));
    EXPECT_THROW(Apple::GenerateRandomString(0), std::invalid_argument);
    // The well-known SHA-256 digest of "abc", written in lower-case hex.
    EXPECT_EQ(Apple::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const auto failedAtOnce = [](const auto& task) {
        // No frame runs between the call and this check, so the task must have failed before it
        // was returned.
        EXPECT_TRUE(task.Failed());
        EXPECT_THROW(task.Result(), std::runtime_error);
    };
    failedAtOnce(Apple::GetCredential());
    failedAtOnce(Apple::LoginWithAppleId());
    failedAtOnce(Apple::AttemptQuickLogin());
    failedAtOnce(Apple::GetAuthorizationCode());
    failedAtOnce(Apple::CheckCredentialStatusForUserId("ann"));
    EXPECT_FALSE(Apple::IsCurrentPlatformSupported());
}

/// A provider on a platform that has one. Like the real thing, it answers only when it is updated.
class ScriptedManager : public AppleAuthManager {
public:
    Task<AppleIdCredential> Login(LoginOptions, std::string nonce) override {
        return Later<AppleIdCredential>("login", Vouch(nonce));
    }
    Task<std::optional<AppleIdCredential>> QuickLogin(std::string nonce) override {
        // A foreign quick login succeeds without a credential, which is not the same as being
        // cancelled.
        return Later("quick", quickIsForeign ? std::nullopt : std::optional(Vouch(nonce)));
    }
    Task<CredentialState> GetCredentialState(std::string) override { return Later("state", state); }
    void Update() override {
        // Takes the waiting answers out before calling them. A request made from inside an answer
        // then waits for the next update and does not change the list being walked.
        for (const auto& answer : std::exchange(answers_, {})) answer();
    }

    std::set<std::string> cancelled;
    bool quickIsForeign = false;
    CredentialState state = CredentialState::Authorized;
    std::vector<std::string> asked;

private:
    static AppleIdCredential Vouch(const std::string& nonce) {
        // The token is issued for the nonce of this request, so it is bound to it.
        return {"ann", kAnn, Service<ProviderTokens>().Issue(ProviderId::kApple, {"ann", "Ann"}, nonce), "code"};
    }

    template <class T>
    Task<T> Later(const std::string& request, T answer) {
        asked.push_back(request);
        const TaskSource<T> source;
        // Whether the request fails is settled when it is made, as is its answer. Changing the
        // fields afterwards affects later requests only.
        answers_.push_back([=, fails = cancelled.contains(request)] {
            fails ? source.SetException(ServiceError("no", 1001)) : source.SetResult(answer);
        });
        return source.GetTask();
    }

    std::vector<std::function<void()>> answers_;
};

// Runs the same fixture on a platform that does have an Apple manager.
class NonceSignInTest : public AuthenticateTest {
protected:
    struct Plugin : AppleAuthPlugin {
        // Gives the manager away, so a second call would return null. The code under test has to
        // keep the one it gets.
        std::unique_ptr<AppleAuthManager> CreateManager() override { return std::move(manager); }
        std::unique_ptr<ScriptedManager> manager = std::make_unique<ScriptedManager>();
    };

    static bool Remembered() { return Service<Preferences>().GetString("pelora_appleUserId") == "ann"; }

    // Taken while the plugin still owns the manager. Moving the pointer out later does not move
    // the object, so the reference stays good as long as its new owner keeps it.
    ScriptedManager& manager = *world->Provide<AppleAuthPlugin>(std::make_unique<Plugin>()).manager;
};

TEST_F(NonceSignInTest, TriesAQuickLoginAndThenAFullOne) {
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Apple)), "in");
    EXPECT_EQ(Authenticate::LinkingEmail(), kAnn);
    EXPECT_TRUE(Remembered());
    // Plays the provider's own notice that the credentials were withdrawn, upon which the stored
    // user id must go.
    manager.onCredentialsRevoked("gone");
    EXPECT_FALSE(Remembered());

    // The quick login now brings no credential, so a full login has to follow it.
    manager.quickIsForeign = true;
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Apple)), "in");
    Authenticate::authTypeLogouts().at(AuthType::Apple)();
    EXPECT_FALSE(Remembered());

    manager.cancelled = {"quick", "login"};
    EXPECT_EQ(Outcome(Authenticate::Login(AuthType::Apple)), "failed 0");
    EXPECT_TRUE(Logged("[SignInWithAppleHelper] Sign in with Apple failed Canceled no"));
    // One line for three sign-ins: the first needed just "quick", the second and third went on to
    // "login".
    EXPECT_THAT(manager.asked, ElementsAre("quick", "quick", "login", "quick", "login"));
}

TEST_F(NonceSignInTest, TheTokenIsUselessWithoutTheRawNonce) {
    AuthCredential overheard = Await(Apple::AttemptQuickLogin());
    // Puts the hash where the raw nonce belongs, as if just the hashed form were known. The
    // backend must refuse the otherwise valid token.
    overheard.rawNonce = Apple::GenerateSHA256NonceFromRawNonce(overheard.rawNonce);
    EXPECT_THROW(Await(Authenticate::LoginWithCredential(overheard)), ServiceError);
}

TEST_F(NonceSignInTest, RequestsShareOneManagerAndARevokedUserIsForgotten) {
    const auto login = Apple::LoginWithAppleId();
    // Starts while the login is still waiting. Both must be answered by the same manager, since
    // the plugin has one to give.
    EXPECT_EQ(Await(Apple::GetAuthorizationCode()), "code");
    EXPECT_TRUE(Await(login));

    EXPECT_EQ(Await(Apple::CheckCredentialStatusForUserId("ann")), CredentialState::Authorized);
    EXPECT_TRUE(Remembered());
    manager.state = CredentialState::Revoked;
    EXPECT_EQ(Await(Apple::CheckCredentialStatusForUserId("ann")), CredentialState::Revoked);
    EXPECT_FALSE(Remembered());

    manager.cancelled = {"state", "login"};
    // A cancelled state check throws, while a cancelled request for the code returns without a
    // value.
    ExpectFailure(Apple::CheckCredentialStatusForUserId("ann"), "Canceled");
    EXPECT_FALSE(Await(Apple::GetAuthorizationCode()));
}

}  // namespace
}  // namespace pelora
