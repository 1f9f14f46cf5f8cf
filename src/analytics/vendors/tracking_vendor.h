#pragma once

#include <string>

#include "analytics/tracking_event.h"
#include "engine/core/owner.h"

namespace pelora::tracking {

/// Forwards the hub's events to one analytics service. It catches its own errors: the hub guards only `Init`.
class TrackingVendor : public Owner {
public:
    virtual ~TrackingVendor() = default;

    /// Once, after all vendors have been made.
    virtual void Init() = 0;
    virtual void OnEvent(const TrackingEvent& event) = 0;

    /// These two reach default vendors only.
    virtual void OnApplicationQuit() {}
    virtual void OnUserLogin(const std::string& /*authId*/) {}

    /// The id of its entry in the configuration, by which routes name it.
    int id = 0;
};

/// Stands for a service that the configuration may list but the game does not use.
class SilentVendor : public TrackingVendor {
public:
    void Init() override {}
    void OnEvent(const TrackingEvent&) override {}
};

class AppFlyerTrackingVendor : public SilentVendor {};
class FBTrackingVendor : public SilentVendor {};
class GATrackingVendor : public SilentVendor {};
class LionTrackingVendor : public SilentVendor {};

}  // namespace pelora::tracking
