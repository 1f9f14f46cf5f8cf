#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/records/base_data.h"

namespace pelora::tracking {

struct AdjustConfig {
    /// The attribution service's token for this application.
    std::string key;

    void Fields(FieldList& f);
};

/// An analytics service that may be started.
struct VendorConfig : BaseData {
    std::string className;
    bool enabled = true;
    /// Gets every event that has no route of its own, and hears of sign-in and of quitting.
    bool asDefault = true;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// Sends the event `name` to these vendors instead of the default ones.
struct EventConfig {
    std::string name;
    std::vector<int> vendorIds;
    bool deletable = false;

    void Fields(FieldList& f);
};

/// The settings of analytics and attribution.
struct TrackingConfig {
    bool debugLog = false;
    std::string appFlyerKey;
    /// Serves every platform.
    std::optional<AdjustConfig> androidAdjust;
    std::optional<AdjustConfig> iosAdjust;
    bool useAdjustSandbox = false;
    std::vector<VendorConfig> vendors;
    std::vector<EventConfig> customEvents;

    void Fields(FieldList& f);
};

}  // namespace pelora::tracking
