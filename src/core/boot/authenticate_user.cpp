/*
 * Settles who the player is before the boot step completes. Without cloud sign-in it makes sure
 * that a local identity exists. With it, the step waits for the cloud to start, goes offline or
 * keeps retrying if that fails, and then checks the current user. A usable user completes the step
 * directly; otherwise requireAuthEvent is raised, and the step stays open until
 * authenticateSuccess arrives.
 */
#include "core/boot/authenticate_user.h"

#include <algorithm>

#include "analytics/tracking_manager.h"
#include "cloud/firebase_manager.h"
#include "definitions/settings/global_config.h"
#include "engine/routines/wait.h"
#include "foundation/helpers/string_ext.h"
#include "platform/service_error.h"
#include "social/accounts/authenticate.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr double kSignInDelay = 0.2;
constexpr int kOfflineIdLength = 12;
constexpr int kProfileIdLength = 6;

// Ends on either outcome, so the caller has to ask Failed() afterwards.
Wait CloudHasAnswered() {
    return Until([] { return FirebaseManager::Initialized() || FirebaseManager::Failed(); });
}

bool HasUnverifiedEmail(const CloudUser& user) {
    // Only an account with a password provider is held back; an unverified address from other
    // providers alone passes.
    return !user.emailVerified && std::ranges::any_of(user.providers, [](const ProviderEntry& provider) {
        return provider.providerId.find("password") != std::string::npos;
    });
}

}  // namespace

void AuthenticateUser::OnStep() {
    if (GlobalConfig::Ins().AuthenticateUser()) {
        SignInToCloud();
    } else {
        ContinueOffline();
    }
}

void AuthenticateUser::ContinueOffline() {
    // Ids from an earlier run are kept; new ones are made only when there is no user id.
    if (UserData::UserId().empty()) {
        UserData::SetUserId(StringExt::RandomAlphabet(kOfflineIdLength));
        UserData::SetProfileId(StringExt::RandomAlphabetWithNumber(kProfileIdLength));
    }
    Complete();
}

Task<> AuthenticateUser::SignInToCloud() {
    co_await UnscaledSeconds(kSignInDelay);
    co_await CloudHasAnswered();
    if (FirebaseManager::Failed()) {
        // Progress made without the cloud's document would be overwritten by it at the next start.
        if (!GlobalConfig::Ins().StoreRemoteData()) co_return ContinueOffline();
        co_await KeepTrying([this] { return RestartCloud(); });
    }

    // Added before requireAuthEvent can be raised, so a sign-in that its listeners bring about is
    // heard.
    Authenticate::authenticateSuccess().AddUnique(this, &AuthenticateUser::OnAuthenticateSuccess);
    const std::optional<CloudUser> user = Authenticate::Auth().CurrentUser();
    if (!user) {
        co_await UnscaledSeconds(kSignInDelay);
        TrackingManager::OnAuthRequired();
        requireAuthEvent();
    } else if (HasUnverifiedEmail(*user)) {
        Authenticate::Logout();
        TrackingManager::OnAuthFailed();
        requireAuthEvent();
    } else {
        OnAuthenticateSuccess(*user);
    }
}

Task<> AuthenticateUser::RestartCloud() {
    // Retry leaves the Failed phase at once, so the wait that follows cannot end on the earlier
    // failure.
    FirebaseManager::Retry();
    co_await CloudHasAnswered();
    // The exception is how KeepTrying learns that this attempt failed.
    if (FirebaseManager::Failed()) throw ServiceError("The cloud did not start");
}

void AuthenticateUser::OnAuthenticateSuccess(const CloudUser& user) {
    // Removed first, so a later sign-in in the same run does not complete this step again.
    Authenticate::authenticateSuccess().Remove(*this);
    if (GlobalConfig::Ins().VerboseLog()) Log::Info("OnAuthenticateSuccess {}", user.userId);
    // For an unchanged id the stored name and linked flag stay; writing them at each start would
    // replace what was stored since.
    if (UserData::UserId() != user.userId) {
        UserData::SetUserId(user.userId);
        UserData::SetLinked(!user.IsAnonymous());
        UserData::SetAttr("Name", user.displayName);
    }
    TrackingManager::OnAuthSuccess();
    TrackingManager::OnUserLogin(user.userId);
    Complete();
}

}  // namespace pelora
