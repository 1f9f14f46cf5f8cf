#pragma once

#include "core/core_handler.h"

/// The places of the game at which an offer may be put to the player. The ids agree with GameDefinitionAsset.json.
namespace pelora::ScreenLocations {

inline constexpr LocationId kHome{301};
inline constexpr LocationId kShop{302};
inline constexpr LocationId kCollection{303};
inline constexpr LocationId kBoard{304};

/// The player is at the location while the node is active.
inline void Mark(Node& node, LocationId location) {
    node.Add<UILocation>().location = location;
}

}  // namespace pelora::ScreenLocations
