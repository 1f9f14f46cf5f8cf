#pragma once

namespace pelora {

class ContentAudit;

/// Audits the maps, the donuts, the boosters and the game's settings.
void AuditBoardContent(ContentAudit& audit);

}  // namespace pelora
