#pragma once

#include "engine/routines/task.h"
#include "foundation/singleton_mono.h"

namespace pelora {

/// Keeps the one answer to whether the device is online, which it is at the start. Losing the network marks it
/// offline; beyond that only a probe of the settings' address decides. Both checks follow game time.
class InternetConnectionWatcher : public SingletonMono<InternetConnectionWatcher> {
public:
    /// Also the time after which a probe is given up.
    float pingInterval = 5;
    float checkReachableInterval = 2;

    /// Raised only when the answer changes.
    static Event<>& OnNoConnection();
    static Event<>& OnHaveConnection();

    bool HaveInternet() const { return haveInternet_; }
    /// Raises no event.
    void SetHaveInternet(bool haveInternet) { haveInternet_ = haveInternet; }

    /// Whether the platform has any network path.
    static bool InternetReachable();

    /// Probes now, and puts off the next regular probe.
    static Task<bool> CheckInternet() { return Ins().DoPing(); }

    void OnLateUpdate() override;

private:
    bool CheckInternetReachable();
    void CheckByPing();
    Task<bool> DoPing();
    void HandleResult(bool haveInternet);

    double checkByPingTime_ = 0;
    double internetReachableCheckingTime_ = 0;
    bool haveInternet_ = true;
};

}  // namespace pelora
