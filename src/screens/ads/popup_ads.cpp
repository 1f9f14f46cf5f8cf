/*
 * Times a popup's native ad by the popup's own movement and by the popups above it.
 * PopupAdsHandler places the panel on show, starts a delayed routine once the popup is at rest,
 * and hides the slot before it leaves. HideAdsWhenMultiPopup switches the same slot through two
 * broker scopes and a check at each update; AddNativeAd wires both to it.
 */
#include "screens/ads/popup_ads.h"

#include "ads/widgets/ads_layouts.h"
#include "board/input/game_broker.h"
#include "board/state/user_property.h"
#include "engine/routines/wait.h"
#include "screens/ads/ad_policy.h"
#include "screens/ads/vip_layout.h"

namespace pelora {

bool PopupAdsHandler::AdsAvailable() {
    return UserProperty::Vip() == 0;
}

void PopupAdsHandler::CheckAds() const {
    if (!containerRect) return;
    if (modifySize) containerRect->SetSizeDelta(AdsAvailable() ? adsSize : noAdsSize);
    if (modifyPos) containerRect->SetLocalPosition(AdsAvailable() ? adsPos : noAdsPos);
}

void PopupAdsHandler::OnShowDone() {
    BasePopup::OnShowDone();
    showing_ = ShowSlotLater();
}

Routine PopupAdsHandler::ShowSlotLater() {
    co_await UnscaledSeconds(delayTime);
    adsNode->SetActive(AdsAvailable());
}

void PopupAdsHandler::OnWillHide() {
    BasePopup::OnWillHide();
    // Without the stop, a popup closed within the delay would get its slot back while it is
    // leaving.
    showing_.Stop();
    adsNode->SetActive(false);
}

void HideAdsWhenMultiPopup::OnEnable() {
    GameBroker::Subscribe(kHideNativeAds, {this, &HideAdsWhenMultiPopup::OnHideNativeAds}, false);
    GameBroker::Subscribe(kShowNativeAds, {this, &HideAdsWhenMultiPopup::OnShowNativeAds}, false);
}

void HideAdsWhenMultiPopup::OnDisable() {
    GameBroker::Unsubscribe(kHideNativeAds, {this, &HideAdsWhenMultiPopup::OnHideNativeAds});
    GameBroker::Unsubscribe(kShowNativeAds, {this, &HideAdsWhenMultiPopup::OnShowNativeAds});
}

void HideAdsWhenMultiPopup::OnUpdate() {
    const bool covered = Popups::Ins().VisibleCount() > popupIndex;
    // isMulti_ is set only when this check took away a visible slot, so one that is still waiting
    // for its delay is not brought up early when the cover goes.
    if (covered && adsNode->ActiveSelf()) {
        isMulti_ = true;
        ShowSlot(false);
    } else if (!covered && isMulti_ && !GetNode().Require<PopupWindow>().InTransition()) {
        isMulti_ = false;
        ShowSlot(true);
    }
}

void HideAdsWhenMultiPopup::ShowSlot(bool shown) const {
    if (!IsVip()) adsNode->SetActive(shown);
}

void theme::AddNativeAd(Node& root, Node& panel) {
    constexpr float kRoom = 180;
    Node& slot = NativeAdSlot(panel, NativeAdsType::SMALL).At(kBottom, 0, -kRoom / 2).Hidden();
    slot.Add<CheckVipPackage>();
    root.Add<HideAdsWhenMultiPopup>().adsNode = slot;

    auto& handler = root.Add<PopupAdsHandler>();
    handler.adsNode = slot;
    handler.containerRect = panel;
    handler.modifyPos = true;
    handler.noAdsPos = panel.AnchoredPosition();
    // The slot sits 90 below the panel's bottom, half of the 180 of room, and the panel rises by
    // the other half.
    handler.adsPos = handler.noAdsPos + Vec2(0, kRoom / 2);
}

}  // namespace pelora
