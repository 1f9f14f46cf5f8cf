/*
 * Turns ads on or off by the player's VIP state, and holds back interstitials below a configured
 * level. CheckAds applies its policy once the ads are initialised and again when the VIP stat
 * changes.
 */
#include "screens/ads/ad_policy.h"

#include "board/state/game_configs.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "cloud/remote_config.h"
#include "engine/core/log.h"
#include "screens/watch_stat.h"

namespace pelora {

bool IsVip() {
    return UserProperty::Vip() == 1;
}

void CheckAds::OnEnable() {
    Ads::OnInitialized().Add(WhileEnabled(), [this] { OnCheckAds(); });
    WatchStat(*this, UserProperty::kVip, [this] { OnCheckAds(); });
}

void CheckAds::OnCheckAds() const {
    if (!IsVip()) {
        Ads::SetDisplayable(true);
        Ads::ShowBanner();
        return;
    }
    // Only the listed kinds are turned off here; the call for other players takes no kind.
    for (const AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
        Ads::SetDisplayable(type, false);
    }
    Ads::HideBanner();
}

void InterAdsHandler::ShowInterAds(std::string trackingName, Ads::Completion onDone) const {
    const int showLevel = RemoteConfig::GetInt(RemoteDefine::kLevelShowAds, GameConfig::Ins().InterAdsShowLevel);
    // The configured level is the first with interstitials: at 5, level 4 is spared and level 5 is
    // not.
    if (UserProperty::Level() < showLevel || IsVip()) return;
    Log::Info("Ambo - showing Inter Ads");
    Ads::ShowInterstitial(std::move(trackingName), std::move(onDone));
}

}  // namespace pelora
