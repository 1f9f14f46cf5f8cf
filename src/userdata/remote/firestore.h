#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/fields.h"
#include "platform/cloud/document_store.h"
#include "userdata/remote/remote_data_manager.h"

namespace pelora::remotedata {

/// The mirror of a document of the cloud's document store, with the queue of its changes.
///
/// A request is a dotted path and a copy of its new value. It replaces whatever was queued for that path or beneath
/// it, and an upload sends a path before those beneath it. When an upload is rejected its paths go back into the
/// queue, but never in place of a newer value, and the next upload waits: a second longer after each rejection in a
/// row, doubled up to a minute. While nobody is signed in nothing is sent, since the cloud would refuse it; a sign-in
/// sends it at once. Until the cloud has confirmed a request, the `UpdateJournal` holds it too: written at the end of
/// the frame, at an upload, and with every save of the user data, in its transaction.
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
    bool Behind() const override { return behind_; }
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
    /// The number of an upload in this run, from 1.
    using Upload = std::int64_t;
    static constexpr Upload kQueued = 0;
    static constexpr Upload kConfirmed = -1;

    struct Request {
        Json value;
        Upload upload = kQueued;
    };
    using RequestMap = std::map<std::string, Request>;

    void Queue(const std::string& path, Json value);
    /// The request replaces what `requests` held for its path or beneath it.
    static void Put(RequestMap& requests, const std::string& path, Json value);
    static std::vector<FieldUpdate> Unsent(const RequestMap& requests);
    /// Has the device write its changes at the end of the frame, which lets the requests waiting for that go.
    Task<> WriteThisFrame();
    /// The confirmed document with the queued requests, and with the held ones too.
    Json Known(bool withHeld) const;
    /// Null where the document has no such field.
    static Json ValueAt(const Json& document, const std::string& path);
    bool MaySend();
    Task<> Send(Upload upload, std::vector<FieldUpdate> updates);
    void Confirm(Upload upload, const std::vector<FieldUpdate>& updates);
    void Requeue(Upload upload);
    Task<> KeepJournalThisFrame();
    void KeepJournal();
    std::ranges::subrange<RequestMap::iterator> Beneath(const std::string& path) { return Beneath(requests_, path); }
    static std::ranges::subrange<RequestMap::iterator> Beneath(RequestMap& requests, const std::string& path);

    /// The latest request of each path, sent or not. One that lies beneath another is the newer of the two.
    RequestMap requests_;
    /// The requests that wait for the device to write what they tell.
    RequestMap unwritten_;
    /// The same for the requests of a held turn.
    RequestMap held_;
    /// The `SaveAtOnce` beside the turn whose requests are being queued, and the document as it was known before them:
    /// without the turn's requests, and with them.
    int besideTurn_ = 0;
    std::pair<Json, Json> besideKept_;
    Upload lastUpload_ = 0;
    /// The document as the cloud is known to hold it.
    Json confirmed_;
    /// What each upload without an answer sent. It may have arrived, and a later request of the same field is no
    /// reason for the journal to forget that the value there would be the device's own.
    std::map<Upload, std::vector<FieldUpdate>> unanswered_;
    bool journalStale_ = false;
    bool writeDue_ = false;
    bool behind_ = false;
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
