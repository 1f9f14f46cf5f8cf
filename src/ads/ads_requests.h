#pragma once

#include <string>

#include "definitions/settings/ads_types.h"
#include "engine/core/color.h"

namespace pelora {

/// A request to show or hide the native ad of one size.
struct NativeAdsData {
    NativeAdsType type = NativeAdsType::SMALL;
    /// In window pixels, from the top left.
    AdsRect rect;
    Color textColor;
    Color actionColor;
};

/// The name by which a reward button asks for one of a network's placements.
struct RewardsAdsPlacementName {
    std::string name;

    RewardsAdsPlacementName() = default;
    RewardsAdsPlacementName(std::string name) : name(std::move(name)) {}
    RewardsAdsPlacementName(const char* name) : name(name) {}

    operator const std::string&() const { return name; }
    const std::string& ToString() const { return name; }
};

}  // namespace pelora
