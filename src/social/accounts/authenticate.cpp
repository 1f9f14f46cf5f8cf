#include "social/accounts/authenticate.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/enum_names.h"
#include "platform/service_error.h"

namespace pelora {
namespace {

constexpr double kDeleteSeconds = 1;

int CodeOf(const std::exception& error) {
    const auto* serviceError = dynamic_cast<const ServiceError*>(&error);
    return serviceError ? serviceError->Code() : AuthError::kNone;
}

CloudUser RequireUser() {
    std::optional<CloudUser> user = Authenticate::Auth().CurrentUser();
    if (!user) throw std::runtime_error("Nobody is signed in");
    return std::move(*user);
}

Task<CloudUser> SignInWithCredential(AuthCredential credential) {
    co_return co_await Authenticate::UpdateUserProfile(co_await Authenticate::Auth().SignIn(std::move(credential)));
}

Task<CloudUser> SignInWithEmail(std::string email, std::string password) {
    CloudUser user = co_await Authenticate::Auth().SignIn(AuthCredential::Email(std::move(email), std::move(password)));
    if (!user.emailVerified) throw ServiceError("The e-mail address is not verified", AuthError::kUnverifiedEmail);
    co_return co_await Authenticate::UpdateUserProfile(std::move(user));
}

Task<> Announce(Task<CloudUser> signIn) {
    CloudUser user;
    try {
        user = co_await signIn;
    } catch (const std::exception& error) {
        Log::Info("The sign-in failed: {}", error.what());
        co_return Authenticate::authenticateFailed()(CodeOf(error));
    }
    Authenticate::authenticateSuccess()(user);
}

}  // namespace

Task<> Authenticate::Login(AuthType type) {
    return Announce(type == AuthType::Anonymous ? Auth().SignInAnonymously() : SignInWith(type));
}

Task<> Authenticate::LoginWithEmail(std::string email, std::string password) {
    return Announce(SignInWithEmail(std::move(email), std::move(password)));
}

Task<> Authenticate::LoginWithCredential(std::optional<AuthCredential> credential) {
    if (!credential) throw std::invalid_argument("Credential is null");
    const CloudUser user = co_await SignInWithCredential(*credential);
    authenticateSuccess()(user);
}

void Authenticate::Logout() {
    GoogleAccountLogout();
    Auth().SignOut();
}

Task<CloudUser> Authenticate::SignInWith(AuthType type) {
    const std::optional<AuthCredential> credential = co_await ObtainCredential(type);
    if (!credential) throw std::runtime_error("There is no credential");
    co_return co_await SignInWithCredential(*credential);
}

CredentialRequest Authenticate::ObtainCredential(AuthType type) {
    Ins().credential_.reset();
    if (!credentialCreators().contains(type)) {
        Log::Error("Credential of {} is not avaiable", EnumName(type));
        co_return std::nullopt;
    }
    co_return Ins().credential_ = co_await credentialCreators().at(type)();
}

Task<CloudUser> Authenticate::CreateUserWithEmailAndPassword(std::string email, std::string password) {
    const CloudUser user = co_await Auth().CreateUser(std::move(email), std::move(password));
    co_await Auth().SendEmailVerification(user.userId);
    co_return user;
}

Task<> Authenticate::ReauthenticateWithPassword(std::string password) {
    const CloudUser user = RequireUser();
    co_await Auth().Reauthenticate(user.userId, AuthCredential::Email(user.email, std::move(password)));
}

Task<UpdatePasswordResult> Authenticate::UpdatePasswordAsync(std::string password) {
    try {
        co_await Auth().UpdatePassword(RequireUser().userId, std::move(password));
        co_return {.success = true};
    } catch (const ServiceError& error) {
        co_return {.error = std::to_string(error.Code())};
    } catch (const std::exception&) {
        co_return {.error = "Unknown error"};
    }
}

Task<> Authenticate::SendPasswordResetEmail(std::string email) {
    return Auth().SendPasswordReset(std::move(email));
}

Task<CloudUser> Authenticate::UpdateUserProfile(CloudUser user) {
    if (!user.displayName.empty()) co_return user;
    if (user.providers.empty()) throw std::runtime_error("The user has no provider to take a name from");
    user.displayName = user.providers.front().displayName;
    user.photoUrl = user.providers.front().photoUrl;
    co_await Auth().UpdateProfile(user.userId, user.displayName, user.photoUrl);
    co_return user;
}

Task<> Authenticate::LinkAccount(AuthType type) {
    if (Linking()) co_return;
    if (type == AuthType::Anonymous) throw std::invalid_argument("Can not link account with Anonymous type");
    const std::optional<CloudUser> user = Auth().CurrentUser();
    if (!user) throw std::runtime_error("Can not link account with non-auth user");

    Ins().linking_ = true;
    std::optional<CloudUser> linked;
    try {
        if (const auto credential = co_await ObtainCredential(type)) {
            linked = co_await UpdateUserProfile(co_await Auth().Link(user->userId, *credential));
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    Ins().linking_ = false;
    linked ? linkAccountSuccess()(*linked) : linkAccountFailed()(*user);
}

Task<> Authenticate::UnlinkAccount() {
    const std::optional<CloudUser> user = Auth().CurrentUser();
    if (!user || user->IsAnonymous() || !user->emailVerified) co_return;
    try {
        const std::vector<std::string> providers = co_await Auth().FetchProviders(user->email);
        Log::Info("The account signs in with {}", fmt::join(providers, ", "));
    } catch (const ServiceError& error) {
        Log::Error("{}", error.what());
    }
}

Task<bool> Authenticate::DeleteAccount() {
    co_await RealSeconds(kDeleteSeconds);
    throw std::runtime_error("DeleteAccount Not support this platform");
}

}  // namespace pelora
