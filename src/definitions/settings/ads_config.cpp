/*
 * Keeps the placement entries of one platform in step with the placement names, and lists the
 * fields of every ads settings type. The three change handlers share one path: find the format,
 * then visit each of its displays and edit the entry that has the definition's id. The id is
 * therefore the link between a name and a network's own placement, and it has to stay stable. The
 * `Fields` methods nest, so `AdsConfig` reaches the networks, formats and displays below it.
 */
#include "definitions/settings/ads_config.h"

#include <span>

#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

// The span views the format's own vector, so edits through it land in the configuration. Adding to
// or removing from `displays` while it is in use would invalidate it. A format that is not
// configured gives an empty span, which turns the callers' loops into no-ops.
std::span<DisplayConfig> DisplaysOf(std::vector<AdsFormatConfig>& formats, AdsType type) {
    AdsFormatConfig* format = FindBy(formats, &AdsFormatConfig::type, type);
    return format ? format->displays : std::span<DisplayConfig>();
}

}  // namespace

// If BANNER is listed first as MAIN and then as BACKUP, the map holds BACKUP.
OrderedMap<AdsType, FormatUsage> NetworkUsage::Formats() const {
    return ListExt::ToMap(formats, &FormatUsage::type);
}

// Call this once for each new id, since it appends without looking for an existing entry. Displays
// that have `useAdsPlacementName` off get the entry too, so switching it on later finds the list
// complete. The network's `placement` starts empty and is filled in separately.
void AdsPlatformConfig::OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define) {
    for (DisplayConfig& display : DisplaysOf(formats, type)) display.adsPlacements.emplace_back(define.id, "");
}

void AdsPlatformConfig::OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define) {
    for (DisplayConfig& display : DisplaysOf(formats, type)) {
        EraseRecord(display.adsPlacements, FindById(display.adsPlacements, define.id));
    }
}

// Only the name is replaced, so the `placement` already entered for that id survives a rename. A
// display without such an entry is left alone.
void AdsPlatformConfig::OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define) {
    for (DisplayConfig& display : DisplaysOf(formats, type)) {
        if (AdsPlacementName* entry = FindById(display.adsPlacements, define.id)) entry->name = define.name;
    }
}

void BannerConfig::Fields(FieldList& f) {
    f("reloadInterval", reloadInterval);
    f("refreshInterval", refreshInterval);
    f("useCollapsible", useCollapsible);
}

void AppOpenAdsConfig::Fields(FieldList& f) {
    f("skipAds", skipAds);
    f("skipAdsDuration", skipAdsDuration);
    f("showAtLaunch", showAtLaunch);
    f("showAtLaunchTimeout", showAtLaunchTimeout);
    f("skipAtFirstLaunch", skipAtFirstLaunch);
    f("useRUConfig", useRUConfig);
}

void NativeAdsConfig::Fields(FieldList& f) {
    f("noDelayRefresh", noDelayRefresh);
    f("delayRefreshSeconds", delayRefreshSeconds);
    f("useRUConfig", useRUConfig);
}

void PlatformConfig::Fields(FieldList& f) {
    f("sdkKey", sdkKey);
}

void AdsPlacementNames::Fields(FieldList& f) {
    f("type", type);
    f("names", names);
}

// The base fields come along because the handlers above find an entry by its inherited id.
void AdsPlacementName::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("placement", placement);
}

void AdsNetworkConfig::Fields(FieldList& f) {
    f("id", id);
    f("enabled", enabled);
    f("enableSDKKey", enableSDKKey);
    f("ios", ios);
    f("android", android);
    f("web", web);
    f("adsPlacementNames", adsPlacementNames);
}

// The single placements and the lists are both kept whatever `useMultiPlacements` says, so
// toggling it loses neither.
void DisplayConfig::Fields(FieldList& f) {
    f("networkId", networkId);
    f("order", order);
    f("placement", placement);
    f("placement2nd", placement2nd);
    f("useMultiPlacements", useMultiPlacements);
    f("placements", placements);
    f("placement2nds", placement2nds);
    f("useAdsPlacementName", useAdsPlacementName);
    f("adsPlacements", adsPlacements);
}

void AdsFormatConfig::Fields(FieldList& f) {
    f("type", type);
    f("displays", displays);
}

void FormatUsage::Fields(FieldList& f) {
    f("type", type);
    f("order", order);
}

void NetworkUsage::Fields(FieldList& f) {
    f("id", id);
    f("formats", formats);
}

void AdsPlatformConfig::Fields(FieldList& f) {
    f("formats", formats);
    f("usages", usages);
}

void AdsConfig::Fields(FieldList& f) {
    f("maxSDKDebug", maxSDKDebug);
    // `AppOpenAdsConfig` uses the same two key names for its own limit. They don't clash, because
    // that one is nested under "appOpenAds".
    f("skipAds", skipAds);
    f("skipAdsDuration", skipAdsDuration);
    f("genAdmobId", genAdmobId);
    f("simulateAdsTest", simulateAdsTest);
    f("simulateShowFailed", simulateShowFailed);
    f("simulateNoInterstitial", simulateNoInterstitial);
    f("simulateNoRewardAds", simulateNoRewardAds);
    f("simulateNoRewardInterAds", simulateNoRewardInterAds);
    f("showTestSuite", showTestSuite);
    f("banner", banner);
    f("appOpenAds", appOpenAds);
    f("nativeAds", nativeAds);
    f("networks", networks);
    // All four platform sections are listed, although `AdsPlatform` reads just one of them.
    f("ios", ios);
    f("android", android);
    f("web", web);
    f("huawei", huawei);
}

}  // namespace pelora
