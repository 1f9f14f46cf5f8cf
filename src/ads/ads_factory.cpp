/*
 * Maps the values of two enums to concrete adapters and controllers, each handed over in a
 * `unique_ptr`. A network comes back merely constructed, while a controller has also run its
 * `Init`. Both ways end in the same exception when no case matches.
 */
#include "ads/ads_factory.h"

#include "ads/adapters/admob_ads.h"
#include "ads/adapters/app_lovin_ads.h"
#include "ads/adapters/iron_source_ads.h"
#include "ads/controllers/banner_controller.h"
#include "ads/controllers/full_screen_controllers.h"
#include "ads/controllers/single_source_controllers.h"

namespace pelora::AdsFactory {
namespace {

MissingCreator NoCreatorOf(auto key) {
    return MissingCreator(fmt::format("Can not find creator of {}", EnumName(key)));
}

std::unique_ptr<AdsController> MakeController(AdsType type) {
    switch (type) {
        case AdsType::BANNER: return std::make_unique<BannerController>();
        case AdsType::INTERSTITIAL: return std::make_unique<InterstitialController>();
        case AdsType::REWARDED: return std::make_unique<RewardAdsController>();
        case AdsType::NATIVE: return std::make_unique<NativeAdsController>();
        case AdsType::RWD_INTER: return std::make_unique<RewardInterController>();
        case AdsType::APP_OPEN: return std::make_unique<AppOpenAdsController>();
    }
    // Stands after the switch, not in a `default`, so that a compiler can still warn of an enum
    // value without a case.
    throw NoCreatorOf(type);
}

}  // namespace

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config) {
    switch (config.id) {
        case AdsNetworkID::APPLOVIN: return std::make_unique<AppLovinAds>(config);
        case AdsNetworkID::ENGINE_NET: return std::make_unique<EngineNetworkAds>(config);
        case AdsNetworkID::IRONSRC: return std::make_unique<IronSourceAds>(config);
        case AdsNetworkID::ADMOB: return std::make_unique<AdmobAds>(config);
        case AdsNetworkID::FB_INSTANT: return std::make_unique<FBInstantAds>(config);
        // Known to the configuration but without an adapter, so it falls through to the throw.
        case AdsNetworkID::AMAZON: break;
    }
    throw NoCreatorOf(config.id);
}

std::unique_ptr<AdsController> CreateAdsController(AdsType type) {
    std::unique_ptr<AdsController> controller = MakeController(type);
    // Controllers look each other up here: the interstitial one follows the rewarded one only if
    // that was made earlier.
    controller->Init();
    return controller;
}

}  // namespace pelora::AdsFactory
