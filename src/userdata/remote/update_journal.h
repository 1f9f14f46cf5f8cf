#pragma once

#include <vector>

#include "platform/cloud/document_store.h"

/// Keeps on the device the changes to a cloud document that the cloud has not confirmed. The document wins over the
/// device at each start, so a run that ended with such changes would otherwise be rolled back.
///
/// A failure of the device is logged, and leaves the document to win.
namespace pelora::remotedata::UpdateJournal {

/// Replaces what was kept for the document, whose fields were last known to be `confirmed`.
void Keep(const DocumentPath& document, const Json& confirmed, const std::vector<FieldUpdate>& updates);

/// The kept changes, if the document is still as it was known. Otherwise none: either they did arrive, or the player
/// has gone on from another device.
std::vector<FieldUpdate> Recover(const DocumentPath& document, const Json& snapshot);

}  // namespace pelora::remotedata::UpdateJournal
