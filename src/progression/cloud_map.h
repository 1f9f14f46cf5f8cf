#pragma once

#include <string>

#include <fmt/format.h>

#include "userdata/remote/firestore_user_data.h"

namespace pelora {

/// A field of the player's cloud document that holds one record for each id: of a quest group, a shop, a track. While
/// the document is null, as it is until it has been opened, nothing is found and nothing is written.
template <class Record>
struct CloudMap {
    const char* name;
    remotedata::IdMap<Record> FirestoreUserData::* field;

    std::string PathOf(int id) const { return fmt::format("{}.{}", name, id); }

    Record* Find(FirestoreUserData* document, int id) const {
        return document && document->*field ? FindValue(*(document->*field), id) : nullptr;
    }

    /// Adds or replaces a record, and queues it.
    void Write(FirestoreUserData* document, const Record& record) const {
        if (!document) return;
        document->AddRequest(PathOf(record.Id), remotedata::Filled(document->*field)[record.Id] = record);
    }

    /// Queues the whole map as it stands.
    void WriteAll(FirestoreUserData& document) const { document.AddRequest(name, remotedata::Filled(document.*field)); }
};

}  // namespace pelora
