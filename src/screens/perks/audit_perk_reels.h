#pragma once

namespace pelora {

class ContentAudit;

/// Names the layouts whose perk reels would keep a popup spinning for ever: a spin without a reel to end it, a reel
/// that can be left with no item, a snap without the force to arrive.
void AuditPerkReels(ContentAudit& audit);

}  // namespace pelora
