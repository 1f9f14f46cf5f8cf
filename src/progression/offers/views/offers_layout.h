#pragma once

#include "progression/offers/iap_trigger_controller.h"
#include "progression/offers/views/ui_iap_package_group.h"
#include "ui/theme/theme.h"

namespace pelora {

inline constexpr char kOfferGroupPopup[] = "OfferGroupPopup";
inline constexpr char kOfferPopup[] = "OfferPopup";

void RegisterOfferTemplates();

/// Each queues a popup: with the offers of a group, or with one offer, which closes when that is bought.
void ShowOfferGroup(IAPGroupId groupId);
void ShowOffer(IAPPackageId packageId);

/// Shows the offer that a trigger has chosen, if it is still to be had.
class TriggeredOfferPresenter : public IAPTriggerListener {
public:
    void OnIAPTrigger(IAPPackageId packageId) override;
};

namespace theme {

/// Dresses the node of an offer's card, 820 by 330, and wires the card's parts.
void DressOfferCard(UIIAPPackage& card);

/// A row, 820 by 160, that sells one package when it is tapped anywhere.
Placed<UIIAPButton> OfferButton(Node& parent, std::string name, IAPPackageId packageId);

/// A pill with the time until a group's next draw.
Placed<UIIAPPackageGroupRefreshTime> NextDrawPill(Node& parent, IAPGroupId groupId);

}  // namespace theme
}  // namespace pelora
