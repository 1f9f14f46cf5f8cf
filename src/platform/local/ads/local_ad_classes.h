#pragma once

#include "platform/local/ads/local_ads.h"
#include "platform/local/local_native_bridge.h"

namespace pelora {

/// Defines the two native ad classes on top of the embedded ad service. Their calls go by the network names "admob"
/// and "applovin".
void DefineAdClasses(World& world, LocalNativeBridge& bridge, LocalAds& service);

}  // namespace pelora
