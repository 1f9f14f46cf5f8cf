#pragma once

#include <vector>

#include "platform/cloud/document_store.h"

/// Keeps on the device the changes to a cloud document that the cloud has not confirmed, the document as the cloud
/// was last known to hold it, and the updates sent that have had no answer. The document wins over the device at each
/// start, so a run that ended with such changes would otherwise be rolled back.
///
/// The device's state is that of the document it follows, the one loaded last. A run that keeps no cloud document
/// notes that the device has gone on without it; if that document is still as the device last knew it at its next
/// load, the device's state is the newer, and fills it.
///
/// A failure of the device to note that it follows a document, or has gone on without it, is logged, and leaves the
/// document to win.
namespace pelora::remotedata::UpdateJournal {

/// The updates sent to the document that have had no answer, in the order sent. Each may have arrived, and holds what
/// the device made of its fields then, though a later change of the same fields has replaced it among the kept ones.
using Unanswered = std::vector<std::vector<FieldUpdate>>;

/// Replaces what was kept for the document, whose fields were last known to be `confirmed`. Throws when it cannot, so
/// that a transaction of the save store that it is a part of keeps none of its writes.
void Keep(const DocumentPath& document, const Json& confirmed, const std::vector<FieldUpdate>& updates,
          const Unanswered& unanswered = {});

/// The device's state is now told to the document. False if that could not be noted.
bool Follow(const DocumentPath& document);

/// Notes that the device's state goes on without the document that it follows.
void KeepOffline();
/// Notes that the device's state is no longer newer than that document, since some of it was lost.
void ForgetOffline();

struct Recovery {
    /// The kept changes, to be sent again.
    std::vector<FieldUpdate> updates;
    /// The device has gone on without the document since it last saw it, and nobody has changed it meanwhile.
    bool deviceIsNewer = false;
};

/// What the device holds that the document may lack. A field of the document that is neither as it was known, nor as
/// an unanswered update or the kept changes made it, was changed by another device, whose play is the later: a kept
/// change of that field, of one inside it or of one that holds it gives way, and the others are sent again.
Recovery Recover(const DocumentPath& document, const Json& snapshot);

}  // namespace pelora::remotedata::UpdateJournal
