#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/fields.h"
#include "platform/cloud/document_store.h"
#include "userdata/remote/cloud_changes.h"
#include "userdata/remote/remote_data_manager.h"
#include "userdata/remote/update_journal.h"

namespace pelora::remotedata {

/// The mirror of a document of the cloud's document store, with the queue of its changes.
///
/// A request is a dotted path and a copy of its new value. It replaces whatever was queued for that path or beneath
/// it until the device writes it; the requests that one write keeps are one `Change`, which holds what they changed of
/// the document as the device knows it (see `cloud_changes.h`: a count by its difference, the rest by the fields that
/// changed). The changes go in order, all that wait in one update, which carries the device's mark. When an update is
/// rejected its changes wait again, but never to send a value in place of a newer one, and the next upload waits: a
/// second longer after each rejection in a row, doubled up to a minute. While nobody is signed in nothing is sent,
/// since the cloud would refuse it; a sign-in sends it at once. Until the cloud has confirmed a change, the
/// `UpdateJournal` holds it too: written at the end of the frame, before each upload, and with every save of the user
/// data, in its transaction.
///
/// The cloud never hears of a change before the device holds it: a request joins the queue only in a write of the
/// user data that leaves no changed object behind, which the end of its frame makes. So the object that asked is
/// written first or with it, and so is whatever changed beside it, as a booster's stock and its effect. A request
/// made while a turn of the board is held waits beside the queue, neither kept nor sent, until the turn is stored; one
/// made beside the turn, within a `SaveAtOnce`, waits there too, and its own change goes into the queue with the
/// write that keeps it on the device.
class BaseFirestoreData : public BaseRemoteData {
public:
    virtual void Fields(FieldList& f) = 0;
    /// How the document takes what several devices change of its fields: by default, the later write stands.
    virtual const FieldRules& Rules() const;

    /// The value is anything that a `FieldList` can write: a number, a text, a list, a record, a map.
    template <class Value>
    void AddRequest(const std::string& field, const Value& value) {
        if constexpr (std::convertible_to<Value, Json>) {
            Queue(field, value);
        } else {
            Queue(field, ToJson(value, JsonForm::Wire));
        }
    }

    /// The path is `field`.`key`; the key is an id or a text.
    template <class Key, class Value>
    void AddRequest(const std::string& field, const Key& key, const Value& value) {
        AddRequest(fmt::format("{}.{}", field, key), value);
    }

    /// One request for each entry of a map.
    template <class Map>
    void AddRequests(const std::string& field, const Map& values) {
        for (const auto& [entryKey, value] : values) AddRequest(field, entryKey, value);
    }

    /// Takes the document's fields, and queues again what an earlier run could not get into them.
    void Read(Json snapshot);
    bool PlayedWithout() const override { return journal_.offline; }
    void TakeUpPlayWithout(const std::function<void()>& fill) override;
    void SaveJournal(bool whole) override;
    void LoseJournal() override;
    bool Unwritten() const override { return !unwritten_.empty(); }
    void Written() override;
    void JoinHeld() override;
    void DropHeld() override { held_.clear(); }

    /// What the next upload will send, once the device has written it.
    std::vector<FieldUpdate> Requests() const;

    /// Sends the queue as one partial update, without waiting for the answer, unless it must wait (above).
    void UploadData() override;
    /// Writes the whole mirror over the document.
    Task<> UploadAll();

    DocumentPath Document;

private:
    /// The number of an upload of the device, over all its runs, from 1.
    using Upload = std::int64_t;
    using RequestMap = std::map<std::string, Json>;

    void Queue(const std::string& path, Json value);
    /// The request replaces what `requests` held for its path or beneath it.
    static void Put(RequestMap& requests, const std::string& path, Json value);
    /// Has the device write its changes at the end of the frame, which lets the requests waiting for that go.
    Task<> WriteThisFrame();
    /// The document as the device holds it: as confirmed with the kept changes, then with the requests that wait for
    /// the device's write, and with those of a held turn too.
    Json Known(bool withHeld) const;
    Json KnownKept() const;
    /// The change that the requests waiting for the device's write make.
    Change UnwrittenChange() const;
    /// The change that the requests of a `SaveAtOnce` beside the turn make.
    Change& ChangeBesideTurn();
    /// Takes the changes to send again, and the document as they make it.
    void Owe(std::vector<Change> changes);
    /// What the device kept makes a document that cannot be read: it is put aside, and the document wins.
    void ForgetJournal(const JsonError& error);
    bool MaySend();
    Task<> Send(Upload upload, std::vector<FieldUpdate> updates);
    void Confirm(Upload upload);
    void Requeue(Upload upload);
    Task<> KeepJournalThisFrame();
    /// False when it could not be written.
    bool KeepJournal();

    /// What the start found kept for the document.
    UpdateJournal::Kept journal_;
    /// What the device changed, in order, as kept in the journal: sent or not, and not yet confirmed.
    std::vector<Change> kept_;
    /// The change of the requests that the write under way keeps.
    std::optional<Change> writing_;
    /// The requests that wait for the device to write what they tell.
    RequestMap unwritten_;
    /// The same for the requests of a held turn.
    RequestMap held_;
    /// The `SaveAtOnce` beside the turn whose requests are being queued, the change that they make, and the document
    /// as it was known before them: without the turn's requests, and with them.
    int besideTurn_ = 0;
    std::optional<std::size_t> besideChange_;
    std::pair<Json, Json> besideKept_;
    Upload lastUpload_ = 0;
    /// The document as the cloud is known to hold it.
    Json confirmed_;
    /// What each upload without an answer sent, marks included.
    std::map<Upload, std::vector<FieldUpdate>> unanswered_;
    bool journalStale_ = false;
    bool writeDue_ = false;
    bool following_ = false;
    /// After a rejection, in unscaled seconds: how long the next upload waits, and from when it may go.
    double retryDelay_ = 0;
    double retryAt_ = 0;
    bool signedOut_ = false;
};

/// The factory of mirrors over the cloud's document store.
class Firestore : public BaseRemoteDataFactory {
public:
    Task<Mirror> Create(MirrorType type, std::string key, std::string userId) override;
    Task<Mirror> Get(MirrorType type, std::string key, std::string userId) override;
    Task<> Delete(const BaseRemoteData& remoteData) override;
};

}  // namespace pelora::remotedata

namespace pelora {
using remotedata::Firestore;
}
