#pragma once

#include <vector>

#include "analytics/vendors/tracking_vendor.h"

namespace pelora::tracking {

/// Logs events with the cloud backend's analytics. They wait, in order, until the cloud services have started, and
/// are dropped if those never do.
class FirebaseTrackingVendor : public TrackingVendor {
public:
    void Init() override;
    void OnEvent(const TrackingEvent& event) override;

private:
    enum class State { Queueing, Forwarding, Unavailable };

    State state_ = State::Queueing;
    std::vector<TrackingEvent> pendingEvents_;
};

}  // namespace pelora::tracking
