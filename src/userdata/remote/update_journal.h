#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cloud/document_store.h"
#include "userdata/remote/cloud_changes.h"

/// Keeps on the device the changes to a cloud document that the cloud has not confirmed, and the document as the cloud
/// was last known to hold it. The document wins over the device at each start, so a run that ended with such changes
/// would otherwise be rolled back.
///
/// The device's state is that of the document it follows, the one loaded last. A run that keeps no cloud document
/// notes that the device has gone on without it: at its next load, what the device did meanwhile is taken up as a
/// change of the document as the device last knew it.
///
/// A failure of the device to note that it has gone on without its document is logged, and leaves the document to
/// win.
namespace pelora::remotedata::UpdateJournal {

/// What the device keeps of one document.
struct Kept {
    /// The document as the cloud was last known to hold it.
    Json confirmed;
    /// The name of the device's mark in the document, and the number of its last upload.
    std::string device;
    std::int64_t uploads = 0;
    /// What the device changed since, in order; each may have arrived, if its upload did.
    std::vector<Change> changes;
    /// The device has gone on without the document since.
    bool offline = false;
};

/// The save entry that keeps what the device kept for the document.
std::string EntryOf(const DocumentPath& document);

/// Replaces what was kept for the document; with `follow`, also notes that the device's state is now told to it.
/// Throws when it cannot, so that a transaction of the save store that it is a part of keeps none of its writes.
void Keep(const DocumentPath& document, const Kept& kept, bool follow);

/// Notes that the device's state goes on without the document that it follows.
void KeepOffline();
/// Notes that the device's state is no longer newer than that document, since some of it was lost.
void ForgetOffline();

/// What a device that has kept nothing for the document holds: the document, and a new mark.
Kept Fresh(const Json& document);

/// What the device kept for the document, which the cloud now holds as `snapshot`. Without a journal, or with one that
/// cannot be read (it is backed up), that is the snapshot and a new mark. A journal of an earlier version, without
/// marks, keeps the changes of the fields that no other device changed, as that version told them, in one change.
Kept Recover(const DocumentPath& document, const Json& snapshot);

}  // namespace pelora::remotedata::UpdateJournal
