#include "foundation/net/internet_connection_watcher.h"

#include <utility>

#include "foundation/foundation_settings.h"
#include "platform/http.h"

namespace pelora {
namespace {

/// A server that asks us to slow down has still been reached.
constexpr int kTooManyRequests = 429;

struct ConnectionEvents : PerWorld<ConnectionEvents> {
    Event<> onNoConnection;
    Event<> onHaveConnection;
};

}  // namespace

Event<>& InternetConnectionWatcher::OnNoConnection() {
    return ConnectionEvents::Ins().onNoConnection;
}

Event<>& InternetConnectionWatcher::OnHaveConnection() {
    return ConnectionEvents::Ins().onHaveConnection;
}

bool InternetConnectionWatcher::InternetReachable() {
    return Service<Http>().Reachable();
}

void InternetConnectionWatcher::OnLateUpdate() {
    if (CheckInternetReachable()) CheckByPing();
}

bool InternetConnectionWatcher::CheckInternetReachable() {
    if (internetReachableCheckingTime_ > Time::Now()) return true;
    internetReachableCheckingTime_ = Time::Now() + checkReachableInterval;
    if (InternetReachable()) return true;
    HandleResult(false);
    return false;
}

void InternetConnectionWatcher::CheckByPing() {
    if (checkByPingTime_ <= Time::Now()) DoPing();
}

Task<bool> InternetConnectionWatcher::DoPing() {
    checkByPingTime_ = Time::Now() + pingInterval;
    const HttpResponse response =
        co_await Service<Http>().Send({.url = FoundationSettings::Ins().ProbeAddress(), .timeout = pingInterval});
    const bool online = response.Ok() || response.status == kTooManyRequests;
    HandleResult(online);
    co_return online;
}

void InternetConnectionWatcher::HandleResult(bool haveInternet) {
    if (std::exchange(haveInternet_, haveInternet) == haveInternet) return;
    Guarded(haveInternet ? OnHaveConnection() : OnNoConnection());
}

}  // namespace pelora
