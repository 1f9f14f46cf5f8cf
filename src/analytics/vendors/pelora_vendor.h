#pragma once

#include <string>

#include "analytics/vendors/tracking_vendor.h"
#include "engine/routines/task.h"

namespace pelora::tracking {

/// Reports to the game's own tracking server, as form posts: each start, the sign-in, every event, and at the quit
/// the average length of today's runs. A post that fails is logged and never repeated.
class PeloraVendor : public TrackingVendor {
public:
    PeloraVendor();

    void Init() override;
    /// Shown and unfilled ads are reduced to "adEvent", with a type and a status.
    void OnEvent(const TrackingEvent& event) override;
    void OnUserLogin(const std::string& authId) override;
    void OnApplicationQuit() override;

private:
    void LoadToday();
    Task<> SendAppOpen();
    Task<> Post(std::string name, TrackingParameters custom);
    std::string GetRequestUrl(const std::string& name) const { return url_ + name; }
    void StoreToday() const;

    std::string url_;
    /// The fields of every form: the game's id and the user's.
    TrackingParameters defaultParams_;
    double initTimePoint_ = 0;
    /// The length and the number of today's earlier runs.
    float lastSessionTime_ = 0;
    int playInDateCount_ = 0;
};

}  // namespace pelora::tracking
