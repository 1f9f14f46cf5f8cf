/*
 * Lets a skip token stand in for a rewarded ad, and dresses the button to match.
 * UpdateAvailabilityAds chooses the icon and the state, and runs again whenever the tokens or the
 * VIP status change. OnButtonClicked either spends a token or requests an ad, and both report
 * through UpdateShowAdsCompleted.
 */
#include "screens/rewarded/ui_custom_reward_ads_button.h"

#include "board/state/user_property.h"
#include "screens/watch_stat.h"
#include "ui/helpers/optional_parts.h"
#include "ui/theme/surfaces.h"
#include "userdata/local_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UICustomRewardAdsButton::OnEnable() {
    for (const UserStatId stat : {UserProperty::kSkipits, UserProperty::kVip}) {
        OnStatChanged(*this, stat, [this] { UpdateAvailabilityAds(); });
    }
    // Last, because it may deactivate the node.
    UIRewardAdsButton::OnEnable();
}

void UICustomRewardAdsButton::UpdateAvailabilityAds() {
    const bool vip = UserProperty::Vip() != 0;
    const bool skips = !vip && UserProperty::Skipits() > 0;
    SetPartSprite(adsIconNode, skips ? skipitSprite : adsIconSprite);
    if (!vip && !skips) return UIRewardAdsButton::UpdateAvailabilityAds();
    // The base may have deactivated the node while ads were off. A VIP or a token holder is
    // offered the button regardless, so it is brought back.
    GetNode().SetActive(true);
    ShowAvailability(true);
}

void UICustomRewardAdsButton::OnButtonClicked() {
    if (UserProperty::Skipits() > 0) {
        // The token and what it pays for, or neither.
        const SaveAtOnce together;
        UserData::AddStat(UserProperty::kSkipits, -1);
        // A spent token is reported as a watched ad, so listeners need not tell the two apart.
        return UpdateShowAdsCompleted(true);
    }
    // A refused request never hears back, which would leave the button dead.
    if (!Ads::ShowRewardAds(action, {this, &UIRewardAdsButton::UpdateShowAdsCompleted}, adsPlacementName)) {
        UpdateShowAdsCompleted(false);
    }
}

theme::Placed<UICustomRewardAdsButton, theme::ButtonPieces> theme::CustomRewardAdButton(Node& parent, std::string name,
                                                                                        std::string text,
                                                                                        Flavor flavor) {
    auto button = IconButton(parent, std::move(name), "ad", std::move(text), flavor);
    auto& widget = button.Add<UICustomRewardAdsButton>();
    // The widget acts on parts that IconButton built, so they are handed over here; the clock
    // starts hidden.
    widget.button = button;
    widget.adsIconNode = button.icon;
    widget.notAvailableNode = Icon(*button.body, "clock", 56).At(kTopRight, -18, -14).Hidden();
    return Placed<UICustomRewardAdsButton, ButtonPieces>(widget, button);
}

}  // namespace pelora
