#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/displayers/ads_displayer.h"

namespace pelora {

/// The configuration asks for a network, or a network's format, that this build does not have.
class MissingCreator : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The adapter of one ad network: it starts the network, and makes and owns its one displayer of each format.
class AdsNetwork : public Owner {
public:
    explicit AdsNetwork(AdsNetworkConfig config) : config_(std::move(config)) {}
    virtual ~AdsNetwork() = default;

    AdsNetworkID Id() const { return config_.id; }
    const AdsNetworkConfig& Config() const { return config_; }
    const pelora::PlatformConfig& PlatformConfig() const { return config_.PlatformConfig(); }

    /// The name by which analytics know it.
    virtual std::string ToString() const { return std::string(EnumName(Id())); }
    virtual void Init() {}

    /// The format's displayer, which the first call makes. Throws `MissingCreator` for a format that it does not serve.
    AdsDisplayer& RegisterDisplayer(AdsType type, const DisplayConfig& config);

protected:
    virtual std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& config) = 0;
    [[noreturn]] static void ThrowNoCreator(std::string_view buildSwitch, AdsType type);

    /// For a network that takes a while to start: displayers that are made in between wait for the second call.
    void HoldDisplayers() { pendingInit_ = true; }
    void InitDisplayers();

private:
    AdsNetworkConfig config_;
    std::vector<std::unique_ptr<AdsDisplayer>> displayers_;
    bool pendingInit_ = false;
};

/// Serves no format in this build.
class FBInstantAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig&) override {
        ThrowNoCreator("USE_FB_INSTANT_ADS", type);
    }
};

/// Serves no format in this build.
class EngineNetworkAds : public AdsNetwork {
public:
    using AdsNetwork::AdsNetwork;

private:
    std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig&) override {
        ThrowNoCreator("USE_ENGINE_NET_ADS", type);
    }
};

}  // namespace pelora
