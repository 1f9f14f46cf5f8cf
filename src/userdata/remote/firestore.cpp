/*
 * Keeps the mirror of a cloud document together with the changes that the cloud has not confirmed.
 * Requests wait in `unwritten_`, or in `held_` during a turn, until Written turns them into a
 * change in `kept_`. UploadData numbers the waiting changes and sends them; Confirm then moves
 * them into `confirmed_`, while Requeue makes them wait again. `confirmed_` with `kept_` applied
 * in order is the document as the device knows it. The journal stores both with the last upload
 * number, and must be stored before an upload leaves, so that Read can tell in a later run what
 * arrived.
 */
#include "userdata/remote/firestore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/save_store.h"
#include "userdata/base_user_data.h"
#include "userdata/kept_change.h"
#include "userdata/local_data.h"
#include "userdata/remote/update_journal.h"

namespace pelora::remotedata {
namespace {

constexpr double kFirstRetryDelay = 1;
constexpr double kLongestRetryDelay = 60;

std::shared_ptr<BaseFirestoreData> MakeMirror(MirrorType type, DocumentPath document) {
    auto mirror = std::dynamic_pointer_cast<BaseFirestoreData>(type.make());
    if (!mirror) {
        throw std::invalid_argument(fmt::format("Can not create {0}. {0} must be sub class of {1}",
                                                FullClassName(*type.info), FullClassName(typeid(BaseFirestoreData))));
    }
    mirror->Document = std::move(document);
    return mirror;
}

}  // namespace

// The defaults: each field takes the latest value, no map is partial and there is no path of play.
const FieldRules& BaseFirestoreData::Rules() const {
    static const FieldRules latest;
    return latest;
}

void BaseFirestoreData::Put(RequestMap& requests, const std::string& path, Json value) {
    // The character after the dot closes the range of keys that begin with the path and a dot. A
    // new "Stats" thus drops "Stats.1" but not "StatsOld", which sorts behind the range.
    constexpr char kAfterDot = '.' + 1;
    requests.erase(requests.lower_bound(path + '.'), requests.lower_bound(path + kAfterDot));
    requests[path] = std::move(value);
}

void BaseFirestoreData::Queue(const std::string& path, Json value) {
    if (!LocalData::TurnHeld()) {
        Put(unwritten_, path, std::move(value));
        WriteThisFrame();
        return;
    }
    if (const int beside = LocalData::BesideTurn(); beside != 0) {
        // The document as it was known when the change beside the turn began, without the turn's requests and with
        // them. The change goes into the queue with the write that keeps it beside the turn, at the scope's end.
        if (std::exchange(besideTurn_, beside) != beside) {
            // Taken once for each change beside the turn, before its first request, so that its
            // later requests are measured from the same start.
            besideKept_ = {Known(false), Known(true)};
            besideChange_.reset();
        }
        const auto& [kept, noted] = besideKept_;
        // The value was made with the turn's held requests in view, so both snapshots are needed
        // to carry the change over to a document without them.
        ChangeBesideTurn().Record(path, ValueAt(KnownKept(), path),
                                  ReapplyChange(ValueAt(kept, path), ValueAt(noted, path), value), Rules());
        KeepJournalThisFrame();
    }
    // A change beside the turn is held as well. When the turn joins, only the rest is recorded:
    // for a count that is 15 with the kept changes and 12 in the held request, -3.
    Put(held_, path, std::move(value));
}

Change& BaseFirestoreData::ChangeBesideTurn() {
    // A change that has an upload number must not grow, because its updates are already on their
    // way. The index is also checked against the size, as the list may have shrunk since.
    if (!besideChange_ || *besideChange_ >= kept_.size() || kept_[*besideChange_].upload != 0) {
        besideChange_ = kept_.size();
        kept_.emplace_back();
    }
    return kept_[*besideChange_];
}

Json BaseFirestoreData::KnownKept() const {
    Json document = confirmed_;
    // The order matters: a later change was recorded against the result of the earlier ones.
    for (const Change& change : kept_) change.ApplyTo(document);
    return document;
}

Json BaseFirestoreData::Known(bool withHeld) const {
    Json document = KnownKept();
    for (const auto& [path, value] : unwritten_) FieldUpdate{path, value}.ApplyTo(document);
    if (withHeld) {
        for (const auto& [path, value] : held_) FieldUpdate{path, value}.ApplyTo(document);
    }
    return document;
}

Change BaseFirestoreData::UnwrittenChange() const {
    Change change;
    Json known = KnownKept();
    // A path comes before those beneath it, which are the newer.
    for (const auto& [path, value] : unwritten_) {
        change.Record(path, ValueAt(known, path), value, Rules());
        // The next request is measured from here. If a count of 5 becomes 8 by a request for its
        // map and 9 by one of its own, this gives +3 and +1; without the step it would give +3 and
        // +4.
        FieldUpdate{path, value}.ApplyTo(known);
    }
    return change;
}

void BaseFirestoreData::JoinHeld() {
    // The list is emptied before the loop, since Queue puts requests back into it if a turn is
    // still held.
    for (auto& [path, value] : std::exchange(held_, {})) Queue(path, std::move(value));
}

void BaseFirestoreData::Written() {
    // The change was built by SaveJournal from the requests that are cleared here, so none may be
    // queued between the two calls.
    if (writing_ && !writing_->Empty()) kept_.push_back(std::move(*writing_));
    writing_.reset();
    unwritten_.clear();
}

Task<> BaseFirestoreData::WriteThisFrame() {
    if (std::exchange(writeDue_, true)) co_return;
    co_await EndOfFrame();
    // Lowered before the write, so that a request queued during it gets a write of its own.
    writeDue_ = false;
    LocalData::WriteChanges();
}

void BaseFirestoreData::Read(Json snapshot) {
    // A document that cannot be read fails the load, whatever the device kept.
    ReadJson(snapshot, *this, JsonForm::Wire);
    confirmed_ = std::move(snapshot);
    journal_ = UpdateJournal::Recover(Document, confirmed_);
    lastUpload_ = journal_.uploads;
    try {
        // No play is passed along here, only the changes that the journal kept. If they no longer
        // fit the document, they are given up and the load goes on.
        Owe(StillOwed(confirmed_, journal_.confirmed, journal_.device, journal_.changes, {}, Rules()));
    } catch (const JsonError& error) {
        ForgetJournal(error);
    }
}

void BaseFirestoreData::TakeUpPlayWithout(const std::function<void()>& fill) {
    journal_.offline = false;
    try {
        // The fields as the device last knew them, and as its state now makes them.
        Json known = journal_.confirmed;
        for (const Change& change : journal_.changes) change.ApplyTo(known);
        ReadJson(known, *this, JsonForm::Wire);
        // Both sides of the comparison come from ToJson, so fields that the mirror does not know,
        // or writes in another form, are not taken for play.
        const Json before = ToJson(*this, JsonForm::Wire);
        fill();
        // What `fill` queued is already part of the comparison below, and would otherwise be
        // counted twice.
        unwritten_.clear();
        Change played;
        played.Record({}, before, ToJson(*this, JsonForm::Wire), Rules());
        Owe(StillOwed(confirmed_, journal_.confirmed, journal_.device, journal_.changes, std::move(played), Rules()));
    } catch (const JsonError& error) {
        unwritten_.clear();
        ForgetJournal(error);
    }
}

void BaseFirestoreData::ForgetJournal(const JsonError& error) {
    Log::Warning("The unconfirmed cloud changes make a document that cannot be read: {}", error.what());
    Guarded([&] { LocalData::BackUp(UpdateJournal::EntryOf(Document), "UpdateJournal"); });
    journal_ = UpdateJournal::Fresh(confirmed_);
    lastUpload_ = 0;
    // With nothing owed, the mirror is read again from the confirmed document alone.
    Owe({});
}

void BaseFirestoreData::Owe(std::vector<Change> changes) {
    kept_ = std::move(changes);
    // The index of the change beside the turn points into the replaced list. Zero makes the next
    // such change start anew with fresh snapshots.
    besideTurn_ = 0;
    ReadJson(KnownKept(), *this, JsonForm::Wire);
    KeepJournalThisFrame();
}

std::vector<FieldUpdate> BaseFirestoreData::Requests() const {
    std::vector<FieldUpdate> queued;
    for (const Change& change : kept_) {
        // Changes that are under way have a number and are left out.
        if (change.upload == 0) queued.insert(queued.end(), change.updates.begin(), change.updates.end());
    }
    const Change unwritten = UnwrittenChange();
    queued.insert(queued.end(), unwritten.updates.begin(), unwritten.updates.end());
    return queued;
}

void BaseFirestoreData::UploadData() {
    // At a pause or a quit the frame may never end.
    if (Unwritten()) LocalData::WriteChanges();
    // Those still unwritten wait for the device.
    std::vector<FieldUpdate> updates;
    for (const Change& change : kept_) {
        if (change.upload == 0) updates.insert(updates.end(), change.updates.begin(), change.updates.end());
    }
    if (updates.empty() || !MaySend()) {
        KeepJournal();
        return;
    }
    const Upload upload = ++lastUpload_;
    // All waiting changes share the number because they go in one update and arrive together.
    for (Change& change : kept_) {
        if (change.upload == 0) change.upload = upload;
    }
    // An upload that the journal does not know of could arrive unseen, and be sent again over itself.
    journalStale_ = true;
    if (!KeepJournal()) {
        for (Change& change : kept_) {
            // Nothing was sent, so the changes wait again and the number is free for the next try.
            if (change.upload == upload) change.upload = 0;
        }
        --lastUpload_;
        return;
    }
    updates = Marked(std::move(updates), journal_.device, upload);
    // Remembered with the marks, so that Confirm brings `confirmed_` to what the cloud then holds.
    unanswered_[upload] = updates;
    Send(upload, std::move(updates));
}

bool BaseFirestoreData::MaySend() {
    CloudAuth* auth = World::Current().Find<CloudAuth>();
    const bool signedOut = auth && !auth->CurrentUser();
    // A new sign-in ends the wait at once, since a delay that grew while signed out says nothing
    // about the next try. Without a CloudAuth the device counts as signed in.
    if (std::exchange(signedOut_, signedOut) && !signedOut) retryDelay_ = retryAt_ = 0;
    return !signedOut && Time::Unscaled() >= retryAt_;
}

Task<> BaseFirestoreData::Send(Upload upload, std::vector<FieldUpdate> updates) {
    try {
        co_await Service<DocumentStore>().Update(Document, std::move(updates));
        Confirm(upload);
        retryDelay_ = 0;
    } catch (const std::exception& error) {
        // Refusals in a row wait 1, 2, 4, 8, 16, 32 and then 60 seconds; a success starts over.
        retryDelay_ = std::clamp(2 * retryDelay_, kFirstRetryDelay, kLongestRetryDelay);
        retryAt_ = Time::Unscaled() + retryDelay_;
        Log::Error("Firestore: an update was rejected and will be sent again: {}", error.what());
        Requeue(upload);
    }
    KeepJournalThisFrame();
}

void BaseFirestoreData::Confirm(Upload upload) {
    // The updates join the confirmed document and leave `kept_` together. In both places, an
    // increment would be added twice.
    for (const FieldUpdate& update : unanswered_[upload]) update.ApplyTo(confirmed_);
    unanswered_.erase(upload);
    std::erase_if(kept_, [&](const Change& change) { return change.upload == upload; });
    besideTurn_ = 0;
}

void BaseFirestoreData::Requeue(Upload upload) {
    // Refused, it changed nothing in the cloud.
    unanswered_.erase(upload);
    // Sent after later changes, a value must not undo them: it goes as they left it.
    const Json latest = KnownKept();
    for (Change& change : kept_) {
        if (change.upload != upload) continue;
        change.upload = 0;
        for (FieldUpdate& update : change.updates) {
            // If the refused upload set a name to A and a later change made it B, it now sends B.
            // An increment keeps its amount, as it adds up in any order.
            if (!update.increment) update.value = ValueAt(latest, update.path);
        }
    }
    besideTurn_ = 0;
}

Task<> BaseFirestoreData::KeepJournalThisFrame() {
    // The stale flag also tells that a save is on its way, so further calls in the frame add none.
    if (Document.empty() || std::exchange(journalStale_, true)) co_return;
    co_await EndOfFrame();
    KeepJournal();
}

bool BaseFirestoreData::KeepJournal() {
    if (!journalStale_) return true;
    // SaveJournal sets the flag before the store has finished, so a failure has to put the old
    // value back.
    const bool following = following_;
    try {
        Service<SaveStore>().Together([&] { SaveJournal(false); });
        return true;
    } catch (const std::exception& error) {
        // Still stale: the next upload or save tries again.
        journalStale_ = true;
        following_ = following;
        Log::Warning("The unconfirmed cloud changes could not be kept: {}", error.what());
        return false;
    }
}

void BaseFirestoreData::SaveJournal(bool whole) {
    // Only a whole save includes the unwritten requests. A journal kept by itself leaves them out,
    // since the device has not saved them yet.
    whole = whole && Unwritten();
    if (!journalStale_ && !whole) return;
    UpdateJournal::Kept kept = journal_;
    kept.confirmed = confirmed_;
    kept.uploads = lastUpload_;
    kept.changes = kept_;
    if (whole) {
        // Stored in the journal now, but added to `kept_` only by Written. LoseJournal drops it,
        // and its requests stay unwritten.
        writing_ = UnwrittenChange();
        kept.changes.push_back(*writing_);
    }
    UpdateJournal::Keep(Document, kept, !following_);
    journalStale_ = false;
    following_ = true;
}

void BaseFirestoreData::LoseJournal() {
    writing_.reset();
    // The stale flag must be down before the call below, which otherwise takes a save to be on its
    // way and returns.
    journalStale_ = following_ = false;
    KeepJournalThisFrame();
}

Task<> BaseFirestoreData::UploadAll() {
    // Set before the store answers. If that fails, the exception leaves Create and the mirror is
    // never handed out.
    confirmed_ = ToJson(*this, JsonForm::Wire);
    journal_ = UpdateJournal::Fresh(confirmed_);
    return Service<DocumentStore>().Set(Document, confirmed_);
}

Task<Mirror> Firestore::Create(MirrorType type, std::string key, std::string userId) {
    const auto mirror = MakeMirror(type, {std::move(key), std::move(userId)});
    co_await mirror->UploadAll();
    co_return mirror;
}

Task<Mirror> Firestore::Get(MirrorType type, std::string key, std::string userId) {
    const auto mirror = MakeMirror(type, {std::move(key), std::move(userId)});
    try {
        const std::optional<Json> snapshot = co_await Service<DocumentStore>().Get(mirror->Document);
        // A missing document answers null, while a failure is thrown, so the caller can tell a new
        // player from a lost connection.
        if (!snapshot) co_return nullptr;
        mirror->Read(*snapshot);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        throw;
    }
    co_return mirror;
}

Task<> Firestore::Delete(const BaseRemoteData& remoteData) {
    return Service<DocumentStore>().Delete({remoteData.key, remoteData.id});
}

}  // namespace pelora::remotedata
