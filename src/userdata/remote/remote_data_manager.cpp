/*
 * Loads mirrors through their factories, tells the updaters whether the document is new, and
 * passes uploads, saves and the end of a held turn on to the mirrors in memory. Once `Load` has
 * put a mirror in its entry, `Loaded` hands it to the functions that act on all of them.
 * `SaveWithJournals` puts the journals and the user data's own save in one transaction.
 */
#include "userdata/remote/remote_data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/save_store.h"
#include "userdata/base_user_data.h"
#include "userdata/local_data.h"

namespace pelora::remotedata {

RemoteDataManager::RemoteDataManager() {
    // The user data's own pause and quit hooks may queue changes, so they are made to come first.
    LocalData::Ins();
    World::Current().onPause.Add(*this, [](bool paused) {
        if (paused) Update();
    });
    World::Current().onQuit.Add(*this, Update);
}

void RemoteDataManager::ThrowNotLoaded(const std::type_info& type) {
    throw std::invalid_argument(fmt::format("RemoteData with type {} does not exist!", FullClassName(type)));
}

Task<> RemoteDataManager::Load(MirrorType type, std::string key, std::string userId) {
    Entry& entry = entries_[*type.info];
    const std::string name = FullClassName(*type.info);
    if (!entry.factory) throw std::invalid_argument("Can not find Factory with " + name);

    Mirror mirror = co_await entry.factory->Get(type, key, userId);
    // A document that is there but unfilled counts as created too, yet `Create` runs only when
    // `Get` found none.
    const bool created = !mirror || mirror->Unfilled();
    if (!mirror) mirror = co_await entry.factory->Create(type, key, userId);
    if (!mirror) throw std::runtime_error("Can not create instance of " + name);

    // Stored before the hooks run, since a `RemoteDataUpdater` fetches its mirror through `Get`,
    // which throws while the entry is empty.
    entry.mirror = mirror;
    // A copy, so a hook may register further updaters without disturbing the loop; this load does
    // not call those.
    const Updaters updaters(entry.updaters);
    const auto call = [&](void (BaseRemoteDataUpdater::*hook)()) {
        for (const Handle<BaseRemoteDataUpdater>& updater : updaters) {
            if (updater) ((*updater).*hook)();
        }
    };
    // `OnSync` still follows for such a mirror, so the merge starts from a document that has the
    // device's own play in it.
    if (!created && mirror->PlayedWithout())
        mirror->TakeUpPlayWithout([&] { call(&BaseRemoteDataUpdater::OnCreated); });
    call(created ? &BaseRemoteDataUpdater::OnCreated : &BaseRemoteDataUpdater::OnSync);
    mirror->key = std::move(key);
    mirror->id = std::move(userId);
}

void RemoteDataManager::Update() {
    for (const Mirror& mirror : Loaded()) mirror->UploadData();
}

std::vector<Mirror> RemoteDataManager::Loaded() {
    // Shared pointers, so a mirror outlives a `CleanUp` that happens while a caller goes through
    // the list.
    std::vector<Mirror> mirrors;
    if (const RemoteDataManager* manager = World::Current().Find<RemoteDataManager>()) {
        for (const auto& [type, entry] : manager->entries_) {
            if (entry.mirror) mirrors.push_back(entry.mirror);
        }
    }
    return mirrors;
}

void RemoteDataManager::SaveWithJournals(const std::function<void()>& saves, bool whole) {
    const std::vector<Mirror> mirrors = Loaded();
    try {
        Service<SaveStore>().Together([&] {
            for (const Mirror& mirror : mirrors) mirror->SaveJournal(whole);
            saves();
        });
    } catch (...) {
        // This includes mirrors whose journal was not reached before the throw.
        for (const Mirror& mirror : mirrors) mirror->LoseJournal();
        throw;
    }
    if (whole) {
        for (const Mirror& mirror : mirrors) mirror->Written();
    }
}

bool RemoteDataManager::Unwritten() {
    return std::ranges::any_of(Loaded(), &BaseRemoteData::Unwritten);
}

void RemoteDataManager::JoinHeld() {
    for (const Mirror& mirror : Loaded()) mirror->JoinHeld();
}

void RemoteDataManager::DropHeld() {
    for (const Mirror& mirror : Loaded()) mirror->DropHeld();
}

Task<> RemoteDataManager::DeleteAll() {
    // Goes by index and looks the entry up afresh each round, so no iterator is held while a
    // deletion is awaited. A deletion that throws leaves the remaining documents undeleted.
    for (std::size_t i = 0; i < Ins().entries_.size(); ++i) {
        const Entry& entry = Ins().entries_.nth(i)->second;
        if (entry.mirror) co_await entry.factory->Delete(*entry.mirror);
    }
}

// The next `GetOrCreate` loads again, but calls only updaters registered since: a
// `RemoteDataUpdater` registers just once, in its constructor.
void RemoteDataManager::CleanUp() {
    auto& entries = Ins().entries_;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        entry.value().mirror.reset();
        entry.value().updaters.clear();
    }
}

}  // namespace pelora::remotedata
