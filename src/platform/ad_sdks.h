#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/graphics/display.h"

namespace pelora {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native };

/// SDKs measure banners in units of which 160 make an inch. On a screen of unknown density a unit is a pixel.
inline float PixelsPerDensityUnit() {
    const float dpi = Display::Ins().dpi;
    return dpi > 0 ? dpi / 160 : 1;
}

struct AdError {
    int code = 0;
    std::string message;
};

/// One ad that was seen, and what it earned in dollars.
struct AdImpression {
    std::string source;
    std::string unit;
    std::string format;
    std::optional<double> revenue;
};

/// What an SDK reports of one format, always in a later frame than the call. A show brings `opened` and `displayed`,
/// perhaps `rewarded`, and `hidden`; or `displayFailed` alone.
struct AdCallbacks {
    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> opened;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    Event<> rewarded;
    Event<> hidden;
    Event<const AdImpression&> revenuePaid;
};

/// What all mediation SDKs have in common.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    Event<> onInitialized;
    AdCallbacks& Callbacks(AdFormat format) { return callbacks_[format]; }

private:
    std::map<AdFormat, AdCallbacks> callbacks_;
};

/// A mediation SDK in which every call names an ad unit.
class UnitAdSdk : public AdSdk {
public:
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// The banner loads by itself, and is invisible until it is shown.
    virtual void CreateBottomBanner(const std::string& unit) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, std::string value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// In density units, for a banner as wide as the screen.
    virtual float AdaptiveBannerHeight() = 0;
};

/// A mediation SDK that knows the application by its key, and holds one ad of each format. Rewarded ads load by
/// themselves, and the banner lies along the bottom of the screen.
class KeyedAdSdk : public AdSdk {
public:
    /// For ads of every format.
    Event<const AdImpression&> onImpression;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetadata(const std::string& key, std::string value) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void ValidateIntegration() = 0;
    virtual void SetAdaptersDebug(bool debug) = 0;
    virtual void LaunchTestSuite() = 0;

    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) = 0;
    /// An empty placement is the default one.
    virtual void Show(AdFormat format, const std::string& placement = {}) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace pelora
