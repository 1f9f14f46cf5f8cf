/*
 * Names the fields of the analytics and attribution settings to a `FieldList`, each key beside the
 * member it stands for.
 */
#include "definitions/settings/tracking_config.h"

namespace pelora::tracking {

void AdjustConfig::Fields(FieldList& f) {
    f("key", key);
}

void VendorConfig::Fields(FieldList& f) {
    // Hands over the base record's fields, which this `Fields` would otherwise leave out.
    BaseData::Fields(f);
    f("className", className);
    f("enabled", enabled);
    f("asDefault", asDefault);
}

void EventConfig::Fields(FieldList& f) {
    f("name", name);
    f("vendorIds", vendorIds);
    f("deletable", deletable);
}

void TrackingConfig::Fields(FieldList& f) {
    f("debugLog", debugLog);
    f("appFlyerKey", appFlyerKey);
    f("androidAdjust", androidAdjust);
    f("iosAdjust", iosAdjust);
    f("useAdjustSandbox", useAdjustSandbox);
    f("vendors", vendors);
    f("customEvents", customEvents);
}

}  // namespace pelora::tracking
