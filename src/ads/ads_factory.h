#pragma once

#include <memory>

#include "ads/adapters/ads_network.h"
#include "ads/controllers/ads_controller.h"

/// Turns configuration into adapters and controllers.
namespace pelora::AdsFactory {

/// Leaves `Init` to the caller. Throws `MissingCreator` for a network that has no adapter.
std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);

/// Runs its `Init`, in which it sees only the controllers that were made before it.
std::unique_ptr<AdsController> CreateAdsController(AdsType type);

}  // namespace pelora::AdsFactory
