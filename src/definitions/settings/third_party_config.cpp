/*
 * Lists the fields of the third-party settings, with `ThirdPartyConfig` as the root that gathers
 * the SDK switches, tracking, ads, push notifications and link settings.
 */
#include "definitions/settings/third_party_config.h"

namespace pelora {

// Each switch is listed under its member's exact name, so a new one needs a line here to be
// carried with the rest.
void SymbolDefined::Fields(FieldList& f) {
    f("useGoogleMobileAds", useGoogleMobileAds);
    f("useIronSrcAds", useIronSrcAds);
    f("useUnityAds", useUnityAds);
    f("useNativeAdmob", useNativeAdmob);
    f("useAppFlyer", useAppFlyer);
    f("useAdjust", useAdjust);
    f("useMaxSDK", useMaxSDK);
    f("useFacebookSDK", useFacebookSDK);
    f("useFBInstant", useFBInstant);
    f("useFBInstantAds", useFBInstantAds);
    f("useLionSDK", useLionSDK);
    f("useAmazonSDK", useAmazonSDK);
    f("useGameAnalytic", useGameAnalytic);
    f("isUseAmazonMediation", isUseAmazonMediation);
    f("isUseGoogleMobileAdsMediation", isUseGoogleMobileAdsMediation);
}

void PushNotificationConfig::Fields(FieldList& f) {
    f("hourToPush", hourToPush);
    f("days", days);
    f("contents", contents);
}

void FirbaseConfig::Fields(FieldList& f) {
    f("dynamicLinkDomain", dynamicLinkDomain);
    f("dynamicLinkPrefix", dynamicLinkPrefix);
}

// Mobile and WebGL have separate entries, so a change to one leaves the other as it was.
void ThirdPartyConfig::Fields(FieldList& f) {
    f("mobileDefine", mobileDefine);
    f("webGLDefine", webGLDefine);
    f("trackingConfig", trackingConfig);
    f("adsConfig", adsConfig);
    f("pushNotiConfig", pushNotiConfig);
    // The key has to match the spelling in existing data, so renaming it would cut that data off.
    f("firbaseConfig", firbaseConfig);
}

}  // namespace pelora
