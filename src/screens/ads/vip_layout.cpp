/*
 * Adapts layout nodes to the VIP state: each component starts to watch the VIP stat in OnEnable,
 * and resizes, moves or hides a node by it.
 */
#include "screens/ads/vip_layout.h"

#include "board/state/game_configs.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "cloud/remote_config.h"
#include "screens/ads/ad_policy.h"
#include "screens/watch_stat.h"

namespace pelora {
namespace {

constexpr float kFallbackBannerHeight = 120;

}  // namespace

void ChangeSizeForVip::GetBannerAdsSize() {
    try {
        const double height = RemoteConfig::GetDouble(RemoteDefine::kBannerAdsSize, GameConfig::Ins().BannerAdsHeight);
        bannerHeight_ = static_cast<float>(height);
    } catch (const std::exception&) {
        // A failed lookup must not leave the height at 0, which would reserve no room for the
        // banner.
        bannerHeight_ = kFallbackBannerHeight;
    }
}

void ChangeSizeForVip::OnEnable() {
    WatchStat(*this, UserProperty::kVip, [this] { CheckVip(); });
}

void ChangeSizeForVip::CheckVip() const {
    // A banner of 120 lifts the node by 60 and shortens it by 120, so with a centred pivot its top
    // edge stays and its bottom edge rises by 120.
    const float room = IsVip() ? 0 : bannerHeight_;
    GetNode().SetAnchoredPosition({0, room / 2});
    GetNode().SetSizeDelta({0, -room});
}

void CheckVipPackage::OnEnable() {
    WatchStat(*this, UserProperty::kVip, [this] { GetNode().SetActive(!IsVip()); });
}

void UIAdsOverlay::OnEnable() {
    WatchStat(*this, UserProperty::kVip, [this] { adsOverlayRectt->SetActive(!IsVip()); });
}

}  // namespace pelora
