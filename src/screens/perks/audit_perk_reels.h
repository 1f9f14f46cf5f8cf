#pragma once

namespace pelora {

class ContentAudit;

/// Names the layouts whose perk reels would keep a popup spinning for ever, or offer less than they show: a spin
/// without a reel to end it or with a reel that is not there or has no scroll, a reel that can be left with no item, an
/// item that names no perk, a snap without the force to arrive.
void AuditPerkReels(ContentAudit& audit);

}  // namespace pelora
