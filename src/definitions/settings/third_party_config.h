#pragma once

#include <string>
#include <vector>

#include "definitions/settings/ads_config.h"
#include "definitions/settings/tracking_config.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// The author's record of which integrations a build has.
struct SymbolDefined {
    bool useGoogleMobileAds = false;
    bool useIronSrcAds = false;
    bool useUnityAds = false;
    bool useNativeAdmob = false;
    bool useAppFlyer = false;
    bool useAdjust = false;
    bool useMaxSDK = false;
    bool useFacebookSDK = false;
    bool useFBInstant = false;
    bool useFBInstantAds = false;
    bool useLionSDK = false;
    bool useAmazonSDK = false;
    bool useGameAnalytic = false;
    bool isUseAmazonMediation = false;
    bool isUseGoogleMobileAdsMediation = false;

    void Fields(FieldList& f);
};

/// Reminders: two a day for `days` days, each with one of `contents`. Without texts there are none.
struct PushNotificationConfig {
    int hourToPush = 8;
    int days = 7;
    std::vector<std::string> contents;

    void Fields(FieldList& f);
};

/// What invite links are made of.
struct FirbaseConfig {
    std::string dynamicLinkDomain;
    std::string dynamicLinkPrefix;

    void Fields(FieldList& f);
};

/// The settings of the outside services.
class ThirdPartyConfig : public SingletonScriptObject<ThirdPartyConfig> {
public:
    SymbolDefined mobileDefine;
    SymbolDefined webGLDefine;
    tracking::TrackingConfig trackingConfig;
    AdsConfig adsConfig;
    PushNotificationConfig pushNotiConfig;
    FirbaseConfig firbaseConfig;

    void Fields(FieldList& f);
};

}  // namespace pelora
