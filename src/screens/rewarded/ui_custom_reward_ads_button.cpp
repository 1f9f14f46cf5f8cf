#include "screens/rewarded/ui_custom_reward_ads_button.h"

#include "ads/ads.h"
#include "board/state/user_property.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"
#include "ui/theme/surfaces.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UICustomRewardAdsButton::OnCreate() {
    button->onClick.Add(this, &UICustomRewardAdsButton::OnButtonClicked);
}

void UICustomRewardAdsButton::OnEnable() {
    const Ads::Handler refresh(this, &UICustomRewardAdsButton::OnRewardAdsUpdated);
    Ads::Subscribe(refresh);
    Ads::Subscribe(AdsType::REWARDED, refresh);
    for (const UserStatId stat : {UserProperty::kSkipits, UserProperty::kVip}) {
        OnStatChanged(*this, stat, [this] { UpdateAvailabilityAds(); });
    }
    // Last, because it may deactivate the node.
    UpdateAvailabilityAds();
}

void UICustomRewardAdsButton::OnDisable() {
    const Ads::Handler refresh(this, &UICustomRewardAdsButton::OnRewardAdsUpdated);
    Ads::Unsubscribe(refresh);
    Ads::Unsubscribe(AdsType::REWARDED, refresh);
}

void UICustomRewardAdsButton::UpdateAvailabilityAds() {
    const bool vip = UserProperty::Vip() != 0;
    const bool skips = !vip && UserProperty::Skipits() > 0;
    const bool ready = vip || skips || Ads::IsAvailable(AdsType::REWARDED);
    ShowPart(readyNode, ready);
    ShowPart(notAvailableNode, !ready);
    SetPartSprite(adsIconNode, skips ? skipitSprite : adsIconSprite);
    button->SetInteractable(ready);
    GetNode().SetActive(vip || skips || (Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::REWARDED)));
}

void UICustomRewardAdsButton::OnButtonClicked() {
    button->SetInteractable(false);
    if (UserProperty::Skipits() > 0) {
        UserData::AddStat(UserProperty::kSkipits, -1);
        return UpdateShowAdsCompleted(true);
    }
    // A refused request never hears back, which would leave the button dead.
    if (!Ads::ShowRewardAds(action, {this, &UICustomRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName)) {
        UpdateShowAdsCompleted(false);
    }
}

void UICustomRewardAdsButton::UpdateShowAdsCompleted(bool completed) {
    UpdateAvailabilityAds();
    (completed ? onAdsRewarded : onAdsCanceled)();
}

theme::Placed<UICustomRewardAdsButton, theme::ButtonPieces> theme::CustomRewardAdButton(Node& parent, std::string name,
                                                                                        std::string text,
                                                                                        Flavor flavor) {
    auto button = IconButton(parent, std::move(name), "ad", std::move(text), flavor);
    auto& widget = button.Add<UICustomRewardAdsButton>();
    widget.button = button;
    widget.adsIconNode = button.icon;
    widget.notAvailableNode = Icon(*button.body, "clock", 56).At(kTopRight, -18, -14).Hidden();
    return Placed<UICustomRewardAdsButton, ButtonPieces>(widget, button);
}

}  // namespace pelora
