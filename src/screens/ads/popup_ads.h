#pragma once

#include "engine/routines/task.h"
#include "ui/bases/base_popup.h"

namespace pelora {

/// Sits beside a popup's own behaviour and runs its native ad: it makes room for the slot, shows it once the popup has
/// come to rest, and takes it away before the popup moves again.
class PopupAdsHandler : public BasePopup {
public:
    static bool AdsAvailable();
    void CheckAds() const;

    void OnEnable() override { adsNode->SetActive(false); }
    void OnShow() override { CheckAds(); }
    void OnShowDone() override;
    void OnWillHide() override;

    Handle<Node> adsNode;
    /// Optional. It takes one of two sizes, or places, by whether the player gets ads.
    Handle<Node> containerRect;
    bool modifySize = false;
    Vec2 adsSize{};
    Vec2 noAdsSize{};
    bool modifyPos = false;
    Vec2 adsPos{};
    Vec2 noAdsPos{};
    float delayTime = 0.5f;

private:
    Routine ShowSlotLater();

    Routine showing_;
};

/// A native ad is drawn over the whole game, so this takes a popup's slot away while another popup lies on top.
class HideAdsWhenMultiPopup : public Component {
public:
    /// The scopes of `GameBroker` that hide and show the slot.
    static constexpr char kHideNativeAds[] = "HideNativeAds";
    static constexpr char kShowNativeAds[] = "ShowNativeAds";

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Handle<Node> adsNode;
    /// How many popups are open when this one is the topmost.
    int popupIndex = 1;

private:
    void OnHideNativeAds() const { ShowSlot(false); }
    void OnShowNativeAds() const { ShowSlot(true); }
    void ShowSlot(bool shown) const;

    bool isMulti_ = false;
};

namespace theme {

/// Hangs a small native ad under a popup's panel, which moves up for it. Call it after adding the popup's behaviour.
void AddNativeAd(Node& root, Node& panel);

}  // namespace theme
}  // namespace pelora
