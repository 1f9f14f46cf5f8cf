/*
 * Creates one displayer per ad format and decides when its `Init` runs: at once, or after a held
 * start.
 */
#include "ads/adapters/ads_network.h"

namespace pelora {

AdsDisplayer& AdsNetwork::RegisterDisplayer(AdsType type, const DisplayConfig& config) {
    // A known type returns its existing displayer, and `config` is then ignored.
    if (const auto* known = FindBy(displayers_, &AdsDisplayer::Type, type)) return **known;
    AdsDisplayer& displayer = *displayers_.emplace_back(CreateAdsDisplayer(type, config));
    if (!pendingInit_) displayer.Init();
    return displayer;
}

void AdsNetwork::ThrowNoCreator(std::string_view buildSwitch, AdsType type) {
    throw MissingCreator(fmt::format("{} not defined. Can not find creators of {}", buildSwitch, EnumName(type)));
}

void AdsNetwork::InitDisplayers() {
    // Without a hold, or on a repeated call, this does nothing.
    if (!std::exchange(pendingInit_, false)) return;
    for (const auto& displayer : displayers_) displayer->Init();
}

}  // namespace pelora
