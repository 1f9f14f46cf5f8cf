#pragma once

#include <algorithm>
#include <string_view>

#include "engine/data/content.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/local/backend/local_sinks.h"
#include "platform/local/faults.h"
#include "platform/local/local_services.h"
#include "support/game_test.h"

namespace pelora {

/// The whole game, for tests that interfere with its boot or look at what it reports.
class CoreTest : public GameTest {
protected:
    /// With the connected profile and a player who is signed in already. No frame has run.
    void LaunchConnected() {
        options.launch.profile = "connected";
        Launch();
        Service<CloudAuth>().SignInAnonymously();
    }

    /// How many analytics events of this name have reached the cloud.
    static int Reported(std::string_view name) {
        return static_cast<int>(std::ranges::count(Local<LocalAnalytics>().Events(), name, &LoggedEvent::name));
    }
};

}  // namespace pelora
