/*
 * Adapts the embedded ad service to two interfaces: one names a unit in each call, the other works
 * by format alone. Every ad call looks up its unit in the service, which creates it on first use,
 * so neither class keeps units of its own. Calls without an effect on the local ads are recorded
 * as named settings that can be read back.
 */
#pragma once

#include "platform/local/ads/local_ads.h"

namespace pelora {

/// What an embedded SDK was told and has no use for, by name.
using AdSdkSettings = std::map<std::string, std::string>;

/// The embedded ad service as a `UnitAdSdk`. Its calls go by the network name "applovin".
class LocalUnitAdSdk : public UnitAdSdk, public Owner {
public:
    using Interface = UnitAdSdk;

    explicit LocalUnitAdSdk(LocalAds& service) : service_(service) {}

    void Initialize() override;
    void ShowMediationDebugger() override { settings_["debugger"] = "true"; }

    // If the unit is already loaded, this returns without reporting a load again.
    void Load(AdFormat format, const std::string& unit) override { Unit(format, unit).Load(); }
    bool IsReady(AdFormat format, const std::string& unit) override { return Unit(format, unit).Ready(); }
    void Show(AdFormat format, const std::string& unit) override { Unit(format, unit).Show(); }

    // Keeps retrying until the banner has loaded, but does not put it on screen; that takes a call
    // to show it.
    void CreateBottomBanner(const std::string& unit) override { Unit(AdFormat::Banner, unit).KeepLoading(); }
    void SetBannerExtraParameter(const std::string&, const std::string& key, std::string value) override {
        // Settings are held by key alone, so the same key set for another unit replaces the
        // earlier value.
        settings_[key] = std::move(value);
    }
    void SetBannerBackgroundColor(const std::string&, Color color) override {
        settings_["background"] = color.ToHtml();
    }
    void HideBanner(const std::string& unit) override { Unit(AdFormat::Banner, unit).Hide(); }
    float AdaptiveBannerHeight() override;

    const AdSdkSettings& Settings() const { return settings_; }

private:
    LocalAdUnit& Unit(AdFormat format, const std::string& unit);

    // Held by reference, so the service must outlive this object.
    LocalAds& service_;
    AdSdkSettings settings_;
};

/// The embedded ad service as a `KeyedAdSdk`. Its calls go by the network name "ironsrc".
class LocalKeyedAdSdk : public KeyedAdSdk, public Owner {
public:
    using Interface = KeyedAdSdk;

    explicit LocalKeyedAdSdk(LocalAds& service) : service_(service) {}

    void SetConsent(bool consent) override { Note("consent", consent); }
    void SetMetadata(const std::string& key, std::string value) override { settings_[key] = std::move(value); }
    void TrackNetworkState(bool track) override { Note("track_network", track); }
    void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) override;
    // Paused and resumed states share one entry, which holds the latest as "true" or "false".
    void SetApplicationPaused(bool paused) override { Note("paused", paused); }

    void ValidateIntegration() override { Note("validated", true); }
    void SetAdaptersDebug(bool debug) override { Note("adapters_debug", debug); }
    void LaunchTestSuite() override { Note("test_suite", true); }

    void Load(AdFormat format) override { Unit(format).Load(); }
    bool IsReady(AdFormat format) override { return Unit(format).Ready(); }
    void Show(AdFormat format, const std::string& placement) override;
    void HideBanner() override { Unit(AdFormat::Banner).Hide(); }

    const AdSdkSettings& Settings() const { return settings_; }

private:
    LocalAdUnit& Unit(AdFormat format);
    void Note(const std::string& key, bool on) { settings_[key] = on ? "true" : "false"; }
    void LoadRewarded();

    LocalAds& service_;
    AdSdkSettings settings_;
    // Kept so that a new request can tell whether the earlier loading is still under way.
    Task<> loadingRewarded_;
};

}  // namespace pelora
