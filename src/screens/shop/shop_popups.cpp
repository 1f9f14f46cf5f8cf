/*
 * Closes the offer of a game without ads once a watched stat shows the player has it.
 */
#include "screens/shop/shop_popups.h"

#include "board/state/user_property.h"
#include "screens/ads/ad_policy.h"
#include "screens/watch_stat.h"

namespace pelora {

void RemoveAdsPopup::OnEnable() {
    WatchStat(*this, UserProperty::kVip, [this] {
        if (IsVip()) Hide();
    });
}

}  // namespace pelora
