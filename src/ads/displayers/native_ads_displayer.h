#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/ads_requests.h"
#include "ads/displayers/ads_displayer.h"
#include "engine/core/world.h"

namespace pelora {

/// What the native side reports of native ads. A key is the number of a `NativeAdsType`.
struct NativeAdsEvent : PerWorld<NativeAdsEvent> {
    Event<const std::string&> OnAdLoaded;
    /// Carries the key and the placement.
    Event<const std::string&, const std::string&> OnAdLoadedFailed;
    Event<const AdsValue&> onAdsPaidEvent;
};

/// Native ads, which come in two sizes and are loaded by the native side.
class NativeAdsDisplayer : public AdsDisplayer {
public:
    NativeAdsDisplayer(AdsNetwork& network, const DisplayConfig& config)
        : AdsDisplayer(AdsType::NATIVE, network, config) {}

    /// The request that `Show` and `Hide` act on.
    NativeAdsData adsData;
    /// Set on the one displayer that the controller chooses. The others never start.
    bool enabled = false;

    virtual bool IsAdsReady(NativeAdsType size) const { return adsReady_.at(size); }

    void Init() override;
    void Load() override {}
    void Show() override { adsReady_[adsData.type] = false; }
    void Hide() override { adsReady_[adsData.type] = true; }

protected:
    virtual void OnPaidEvent(const AdsValue&) {}

private:
    void OnAdLoaded(const std::string& key);
    void OnAdLoadedFailed(const std::string& key, const std::string& adPlacement);
    /// False for a key that names no size.
    bool MarkReady(const std::string& key, bool ready);

    std::map<NativeAdsType, bool> adsReady_{{NativeAdsType::SMALL, false}, {NativeAdsType::MEDIUM, false}};
};

/// Native ads that a native class loads, refreshes and draws. All such classes take the same calls.
class BridgedNativeAd : public NativeAdsDisplayer {
public:
    bool IsAdsReady(NativeAdsType size) const override;
    void Show() override;
    void Hide() override;

protected:
    BridgedNativeAd(AdsNetwork& network, const DisplayConfig& config, std::string className)
        : NativeAdsDisplayer(network, config), className_(std::move(className)) {}

    /// Does nothing unless it is enabled.
    void Start(std::vector<std::string> units, std::vector<std::string> backupUnits);

private:
    std::string className_;
};

}  // namespace pelora
