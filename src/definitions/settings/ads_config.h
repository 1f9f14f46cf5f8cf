#pragma once

#include <string>
#include <vector>

#include "definitions/records/base_data.h"
#include "definitions/settings/ads_types.h"

namespace pelora {

struct BannerConfig {
    /// Seconds before a banner that failed to load tries again.
    float reloadInterval = 3;
    float refreshInterval = 30;
    bool useCollapsible = false;

    void Fields(FieldList& f);
};

struct AppOpenAdsConfig {
    /// Keeps `skipAdsDuration` seconds between two shows.
    bool skipAds = false;
    int skipAdsDuration = 90;
    /// Shows one as soon as it has loaded, if that is within the time-out (0 is none).
    bool showAtLaunch = false;
    float showAtLaunchTimeout = 5;
    bool skipAtFirstLaunch = true;
    /// Remote configuration chooses the network.
    bool useRUConfig = false;

    void Fields(FieldList& f);
};

struct NativeAdsConfig {
    bool noDelayRefresh = false;
    int delayRefreshSeconds = 30;
    /// Remote configuration chooses the network.
    bool useRUConfig = false;

    void Fields(FieldList& f);
};

/// A network's key for this application on one platform.
struct PlatformConfig {
    std::string sdkKey;

    void Fields(FieldList& f);
};

/// The name by which the game asks for a rewarded placement.
struct AdsPlacementNameDefine : BaseData {
    using BaseData::BaseData;
};

/// The placement names that a network offers for one format.
struct AdsPlacementNames {
    AdsType type = AdsType::BANNER;
    std::vector<AdsPlacementNameDefine> names;

    void Fields(FieldList& f);
};

/// The network's own placement behind the name of the same id.
struct AdsPlacementName : BaseData {
    std::string placement;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// One ad network. Only those that are enabled get an adapter.
struct AdsNetworkConfig {
    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    bool enabled = false;
    bool enableSDKKey = true;
    pelora::PlatformConfig ios;
    pelora::PlatformConfig android;
    pelora::PlatformConfig web;
    std::vector<AdsPlacementNames> adsPlacementNames;

    /// The section that this build reads.
    const pelora::PlatformConfig& PlatformConfig() const { return android; }
    void Fields(FieldList& f);
};

/// One network's entry in the list of one format.
struct DisplayConfig {
    AdsNetworkID networkId = AdsNetworkID::APPLOVIN;
    /// The rank in the waterfall: the lowest that has an ad shows it.
    int order = 1;
    /// The ad unit and its backup; with `useMultiPlacements`, the two lists instead.
    std::string placement;
    std::string placement2nd;
    bool useMultiPlacements = false;
    std::vector<std::string> placements;
    std::vector<std::string> placement2nds;
    /// Maps the name of a rewarded placement through `adsPlacements`.
    bool useAdsPlacementName = false;
    std::vector<AdsPlacementName> adsPlacements;

    std::string ToString() const { return fmt::format("{}|{}", EnumName(networkId), order); }
    void Fields(FieldList& f);
};

/// The networks that serve one format.
struct AdsFormatConfig {
    AdsType type = AdsType::BANNER;
    std::vector<DisplayConfig> displays;

    void Fields(FieldList& f);
};

struct FormatUsage {
    /// `Unused` is written "__".
    enum class ORDER { Unused, MAIN, BACKUP };
    friend constexpr std::string_view EnumNames(ORDER) { return "__, MAIN, BACKUP"; }

    AdsType type = AdsType::BANNER;
    ORDER order = ORDER::Unused;

    void Fields(FieldList& f);
};

/// The author's overview of what one network serves.
struct NetworkUsage {
    AdsNetworkID id = AdsNetworkID::APPLOVIN;
    std::vector<FormatUsage> formats;

    /// Of two entries of one format, the later.
    OrderedMap<AdsType, FormatUsage> Formats() const;
    void Fields(FieldList& f);
};

/// The formats of one platform, in the order in which they are set up.
struct AdsPlatformConfig {
    std::vector<AdsFormatConfig> formats;
    std::vector<NetworkUsage> usages;

    const AdsFormatConfig* FindAdsFormat(AdsType type) const { return FindBy(formats, &AdsFormatConfig::type, type); }

    /// These keep every entry of a format in step with a change to the placement names.
    void OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define);
    void OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define);
    void OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define);

    void Fields(FieldList& f);
};

/// Which ad networks run, which formats each serves, and how often ads may show.
struct AdsConfig {
    bool maxSDKDebug = false;
    /// Keeps `skipAdsDuration` seconds between two interstitials.
    bool skipAds = true;
    float skipAdsDuration = 90;
    bool genAdmobId = false;
    /// Uses the network's published test units instead of the configured ones.
    bool simulateAdsTest = false;
    bool simulateShowFailed = false;
    bool simulateNoInterstitial = false;
    bool simulateNoRewardAds = false;
    bool simulateNoRewardInterAds = false;
    bool showTestSuite = false;
    BannerConfig banner;
    AppOpenAdsConfig appOpenAds;
    NativeAdsConfig nativeAds;
    std::vector<AdsNetworkConfig> networks;
    AdsPlatformConfig ios;
    AdsPlatformConfig android;
    AdsPlatformConfig web;
    AdsPlatformConfig huawei;

    /// The section that this build reads.
    const AdsPlatformConfig& AdsPlatform() const { return android; }
    const AdsNetworkConfig* FindAdsNetwork(AdsNetworkID id) const {
        return FindBy(networks, &AdsNetworkConfig::id, id);
    }
    void Fields(FieldList& f);
};

}  // namespace pelora
