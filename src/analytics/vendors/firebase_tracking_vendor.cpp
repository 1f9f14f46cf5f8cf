/*
 * Hands tracking events to the cloud analytics service, with their contents turned into
 * parameters. `OnEvent` queues while the cloud is still starting. Success switches the state to
 * forwarding and replays the queue; failure empties it, and events after that are ignored.
 */
#include "analytics/vendors/firebase_tracking_vendor.h"

#include <utility>

#include "analytics/tracking_constants.h"
#include "cloud/firebase_manager.h"
#include "platform/cloud/cloud_analytics.h"

namespace pelora::tracking {
namespace {

// A single `value` takes precedence: the event's `contents` are then left out altogether.
// Otherwise whole and real numbers keep their type, absent values are skipped and the rest goes as
// text.
std::vector<AnalyticsParameter> ParametersOf(const TrackingEvent& event) {
    if (event.value) return {{TrackingConstants::kValue, std::int64_t{*event.value}}};

    std::vector<AnalyticsParameter> parameters;
    for (const auto& [name, value] : event.contents) {
        if (const auto* whole = std::get_if<std::int64_t>(&value.Get())) {
            parameters.push_back({name, *whole});
        } else if (const auto* real = std::get_if<double>(&value.Get())) {
            parameters.push_back({name, *real});
        } else if (!value.Absent()) {
            parameters.push_back({name, value.ToString()});
        }
    }
    return parameters;
}

}  // namespace

void FirebaseTrackingVendor::Init() {
    FirebaseManager::onInitialized().Add(*this, [this] {
        state_ = State::Forwarding;
        // The state has already changed, so `OnEvent` logs these events instead of queueing them
        // again.
        for (const TrackingEvent& event : std::exchange(pendingEvents_, {})) OnEvent(event);
    });
    FirebaseManager::onInitializeFailed().Add(*this, [this] {
        state_ = State::Unavailable;
        pendingEvents_.clear();
    });
}

void FirebaseTrackingVendor::OnEvent(const TrackingEvent& event) {
    if (state_ == State::Queueing) pendingEvents_.push_back(event);
    if (state_ == State::Forwarding) Service<CloudAnalytics>().LogEvent(event.Name(), ParametersOf(event));
}

}  // namespace pelora::tracking
