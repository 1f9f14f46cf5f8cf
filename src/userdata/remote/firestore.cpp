#include "userdata/remote/firestore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "platform/cloud/cloud_auth.h"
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

std::ranges::subrange<BaseFirestoreData::RequestMap::iterator> BaseFirestoreData::Beneath(RequestMap& requests,
                                                                                          const std::string& path) {
    constexpr char kAfterDot = '.' + 1;
    return {requests.lower_bound(path + '.'), requests.lower_bound(path + kAfterDot)};
}

void BaseFirestoreData::Put(RequestMap& requests, const std::string& path, Json value) {
    const auto replaced = Beneath(requests, path);
    requests.erase(replaced.begin(), replaced.end());
    requests[path] = {std::move(value)};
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
        if (std::exchange(besideTurn_, beside) != beside) besideKept_ = {Known(false), Known(true)};
        const auto& [kept, noted] = besideKept_;
        Put(requests_, path, ReapplyChange(ValueAt(kept, path), ValueAt(noted, path), value));
        KeepJournalThisFrame();
    }
    Put(held_, path, std::move(value));
}

Json BaseFirestoreData::Known(bool withHeld) const {
    Json document = confirmed_;
    for (const auto& [path, request] : requests_) FieldUpdate{path, request.value}.ApplyTo(document);
    for (const auto& [path, request] : unwritten_) FieldUpdate{path, request.value}.ApplyTo(document);
    if (withHeld) {
        for (const auto& [path, request] : held_) FieldUpdate{path, request.value}.ApplyTo(document);
    }
    return document;
}

Json BaseFirestoreData::ValueAt(const Json& document, const std::string& path) {
    const Json* place = &document;
    for (std::size_t start = 0; place && start <= path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        place = place->Find(std::string_view(path).substr(start, end - start));
        start = end + 1;
    }
    return place ? *place : Json();
}

// A path comes before those beneath it, which are the newer.
void BaseFirestoreData::JoinHeld() {
    for (auto& [path, request] : std::exchange(held_, {})) Queue(path, std::move(request.value));
}

void BaseFirestoreData::Written() {
    for (auto& [path, request] : std::exchange(unwritten_, {})) Put(requests_, path, std::move(request.value));
}

Task<> BaseFirestoreData::WriteThisFrame() {
    if (std::exchange(writeDue_, true)) co_return;
    co_await EndOfFrame();
    writeDue_ = false;
    LocalData::WriteChanges();
}

void BaseFirestoreData::Read(Json snapshot) {
    confirmed_ = snapshot;
    const UpdateJournal::Recovery recovered = UpdateJournal::Recover(Document, snapshot);
    behind_ = recovered.deviceIsNewer;
    for (const FieldUpdate& update : recovered.updates) update.ApplyTo(snapshot);
    ReadJson(snapshot, *this, JsonForm::Wire);
    // The device kept these already.
    for (const FieldUpdate& update : recovered.updates) Put(requests_, update.path, update.value);
    KeepJournalThisFrame();
}

std::vector<FieldUpdate> BaseFirestoreData::Requests() const {
    RequestMap requests = requests_;
    for (const auto& [path, request] : unwritten_) Put(requests, path, request.value);
    return Unsent(requests);
}

std::vector<FieldUpdate> BaseFirestoreData::Unsent(const RequestMap& requests) {
    std::vector<FieldUpdate> queued;
    for (const auto& [path, request] : requests) {
        if (request.upload == kQueued) queued.push_back({path, request.value});
    }
    return queued;
}

void BaseFirestoreData::UploadData() {
    // At a pause or a quit the frame may never end.
    if (Unwritten()) LocalData::WriteChanges();
    KeepJournal();
    // Those still unwritten wait for the device.
    std::vector<FieldUpdate> updates = Unsent(requests_);
    if (updates.empty() || !MaySend()) return;
    ++lastUpload_;
    for (const FieldUpdate& update : updates) requests_.at(update.path).upload = lastUpload_;
    unanswered_[lastUpload_] = updates;
    Send(lastUpload_, std::move(updates));
}

bool BaseFirestoreData::MaySend() {
    CloudAuth* auth = World::Current().Find<CloudAuth>();
    const bool signedOut = auth && !auth->CurrentUser();
    if (std::exchange(signedOut_, signedOut) && !signedOut) retryDelay_ = retryAt_ = 0;
    return !signedOut && Time::Unscaled() >= retryAt_;
}

Task<> BaseFirestoreData::Send(Upload upload, std::vector<FieldUpdate> updates) {
    try {
        co_await Service<DocumentStore>().Update(Document, updates);
        Confirm(upload, updates);
        retryDelay_ = 0;
    } catch (const std::exception& error) {
        retryDelay_ = std::clamp(2 * retryDelay_, kFirstRetryDelay, kLongestRetryDelay);
        retryAt_ = Time::Unscaled() + retryDelay_;
        Log::Error("Firestore: an update was rejected and will be sent again: {}", error.what());
        Requeue(upload);
    }
    KeepJournalThisFrame();
}

void BaseFirestoreData::Confirm(Upload upload, const std::vector<FieldUpdate>& updates) {
    unanswered_.erase(upload);
    for (const FieldUpdate& update : updates) update.ApplyTo(confirmed_);
    for (auto& [path, request] : requests_) {
        if (request.upload == upload) request.upload = kConfirmed;
    }
}

void BaseFirestoreData::Requeue(Upload upload) {
    // Refused, it changed nothing in the cloud.
    unanswered_.erase(upload);
    for (auto& [path, request] : requests_) {
        if (request.upload != upload) continue;
        request.upload = kQueued;
        // Sending a record again would undo the later changes inside it, unless they follow it.
        for (auto& [inner, later] : Beneath(path)) later.upload = kQueued;
    }
}

Task<> BaseFirestoreData::KeepJournalThisFrame() {
    if (Document.empty() || std::exchange(journalStale_, true)) co_return;
    co_await EndOfFrame();
    KeepJournal();
}

void BaseFirestoreData::KeepJournal() {
    try {
        SaveJournal(false);
    } catch (const std::exception& error) {
        // Still stale: the next upload or save tries again.
        Log::Warning("The unconfirmed cloud changes could not be kept: {}", error.what());
    }
}

void BaseFirestoreData::SaveJournal(bool whole) {
    whole = whole && Unwritten();
    if (!journalStale_ && !whole) return;
    RequestMap kept = requests_;
    if (whole) {
        for (const auto& [path, request] : unwritten_) Put(kept, path, request.value);
    }
    std::vector<FieldUpdate> unconfirmed;
    for (const auto& [path, request] : kept) {
        if (request.upload != kConfirmed) unconfirmed.push_back({path, request.value});
    }
    UpdateJournal::Unanswered sent;
    for (const auto& [upload, updates] : unanswered_) sent.push_back(updates);
    UpdateJournal::Keep(Document, confirmed_, unconfirmed, sent);
    journalStale_ = false;
    if (!following_) following_ = UpdateJournal::Follow(Document);
}

void BaseFirestoreData::LoseJournal() {
    journalStale_ = following_ = false;
    KeepJournalThisFrame();
}

Task<> BaseFirestoreData::UploadAll() {
    confirmed_ = ToJson(*this, JsonForm::Wire);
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
