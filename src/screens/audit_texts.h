#pragma once

namespace pelora {

class ContentAudit;

/// Names the texts that the player would read spelt or named another way than the game's: the game writes British
/// English ("colour", "neighbours"), and calls a booster or a donut by its configured name, capitals and all.
/// It reads the configuration files as they are and the labels of every layout.
void AuditTexts(ContentAudit& audit);

}  // namespace pelora
