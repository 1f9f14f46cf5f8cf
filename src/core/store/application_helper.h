#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routines/task.h"

namespace pelora {

class FieldList;

/// Where the game service believes the player to be.
struct GeoCountry {
    std::vector<int> range;
    std::string country;

    void Fields(FieldList& f);
};

namespace ApplicationHelper {

/// A failure is logged and gives nothing.
Task<std::optional<GeoCountry>> GetGeoCountry();

}  // namespace ApplicationHelper

/// The version code of the installed package, as the device's native side reads it.
namespace BundleVersion {

int GetVersionCode();

inline int Code() {
    return GetVersionCode();
}

}  // namespace BundleVersion
}  // namespace pelora
