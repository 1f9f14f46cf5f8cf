/*
 * Loads the player's data objects from their entries in the save store, and decides when they are
 * written back. `Load` reads or makes an object and registers it; `Write` saves one, and
 * `WriteTogether` saves the changed ones as a group, both through `SaveEntries`. While a
 * `SaveTogether` is open or a turn is held, `Write` merely marks the object dirty, and the last
 * closing `SaveTogether` or `StoreTurn` writes what has gathered. A turn that is still held at
 * quit is dropped. An entry that could not be read is copied aside before it is written over.
 */
#include "userdata/local_data.h"

#include <algorithm>

#include "definitions/settings/global_config.h"
#include "platform/damaged_data.h"
#include "platform/encoding/crypto.h"
#include "platform/save_store.h"
#include "userdata/kept_change.h"
#include "userdata/remote/remote_data_manager.h"
#include "userdata/remote/update_journal.h"

namespace pelora {
namespace {

std::string EntryOf(const std::type_info& type) {
    return LocalData::EncodeString(ShortClassName(type));
}

const std::string& Password() {
    return GlobalConfig::Ins().savePassword;
}

/// The class whose state an entry held: a journal's entries are named after their documents, and a backup after the
/// entry it copies.
std::string HolderOf(std::string_view entry) {
    // Base64 has no dot, so a dot marks a name made by `BackupName`: `SXRlbQ==.backup1` is a
    // backup, while `SXRlbQ==` decodes to `Item`.
    if (entry.find('.') != std::string_view::npos) return "Backup";
    const std::string name = Crypto::FromBase64(entry).value_or(std::string(entry));
    return name.substr(0, name.find('.'));
}

}  // namespace

LocalData::LocalData() {
    World::Current().onPause.Add(this, &LocalData::OnPause);
    World::Current().onQuit.Add(this, &LocalData::OnQuit);
    SavePeriodically();
}

std::string LocalData::EncodeString(std::string_view id) {
    return Crypto::ToBase64(id);
}

std::string LocalData::BackupName(std::string_view entry, int number) {
    return fmt::format("{}.backup{}", entry, number);
}

BaseUserData* LocalData::Registered(const std::type_info& type) const {
    const auto found = std::ranges::find(userDatas_, &type, &Slot::type);
    return found == userDatas_.end() ? nullptr : found->data.get();
}

BaseUserData& LocalData::Register(const std::type_info& type, std::unique_ptr<BaseUserData> data) {
    // A class that has a slot gets its object replaced: so a fresh object takes the place of one
    // whose `OnLoad` threw in `Load`.
    const auto found = std::ranges::find(userDatas_, &type, &Slot::type);
    Slot& slot = found != userDatas_.end() ? *found : userDatas_.emplace_back(Slot{&type});
    slot.data = std::move(data);
    return *slot.data;
}

BaseUserData& LocalData::Load(const std::type_info& type, Factory make) {
    // Outside the guard below: missing settings are no reason to give up on the player's entry.
    const std::string& password = Password();
    SaveStore& store = Service<SaveStore>();
    if (!lossesTold_) TellLosses(store);
    const std::string entry = EntryOf(type);
    try {
        if (store.Exists(entry)) {
            // Read into an object that is not registered yet, so a failure halfway leaves no
            // half-read object behind.
            std::unique_ptr<BaseUserData> read = make();
            Json stored = Json::Parse(store.Load(entry, password));
            ReadJson(stored, *read, JsonForm::Save);
            BaseUserData& data = Register(type, std::move(read));
            // The entry as read, before `OnLoad` can change the object: this is what the device
            // holds while the turn is not stored.
            if (turnHeld_) kept_[&data] = std::move(stored);
            data.OnLoad();
            // Noted after `OnLoad`, so that what loading changes does not count as a change made
            // beside the turn.
            if (besideTurn_ != 0) noted_[&data] = ToJson(data, JsonForm::Save);
            return data;
        }
    } catch (const std::exception& error) {
        Log::Warning("LocalData failed to {} data with Exeception: {}", ShortClassName(type), error.what());
        // The unreadable entry is not copied now, but by `BackUpIfOwed` just before the first save
        // over it.
        owedBackups_[entry] = {.kind = DamagedData::Damage::Kind::Entry, .what = ShortClassName(type)};
        // The cloud may yet have what was lost.
        lostEntry_ = true;
        remotedata::UpdateJournal::ForgetOffline();
    }

    BaseUserData& fresh = Register(type, make());
    fresh.OnInit();
    fresh.OnLoad();
    // Made in a held turn, it is kept as a restart would make it again.
    if (turnHeld_) kept_[&fresh] = ToJson(fresh, JsonForm::Save);
    if (besideTurn_ != 0) noted_[&fresh] = ToJson(fresh, JsonForm::Save);
    Write(fresh);
    return fresh;
}

void LocalData::Write(BaseUserData& data) {
    if (!data.saveLocally || dropped_.contains(&data)) return;
    // `dirty` is the whole memory of a held save: `WriteTogether` looks for it once the hold ends.
    if (heldSaves_ > 0 || turnHeld_) {
        data.dirty = true;
        return;
    }
    // Changes for the cloud wait for a write of every changed object, and are kept in it: this must be that write.
    if (remotedata::RemoteDataManager::Unwritten()) {
        data.dirty = true;
        return WriteTogether();
    }
    const std::string entry = EntryOf(typeid(data));
    try {
        SaveEntries({{entry, ToJson(data, JsonForm::Save).Dump()}}, false);
        data.dirty = false;
        NoteSaved();
    } catch (const std::exception& error) {
        Log::Warning("LocalData failed to save {}", ShortClassName(typeid(data)));
        TellFailedSave(error);
        data.dirty = true;
    }
}

void LocalData::WriteTogether() {
    if (turnHeld_) return;
    std::vector<BaseUserData*> changed;
    ForEach([&](BaseUserData& data) {
        if (data.dirty && data.saveLocally && !dropped_.contains(&data)) changed.push_back(&data);
    });
    // With no changed object it still goes on when changes for the cloud are unwritten, with an
    // empty list of entries.
    if (changed.empty() && !remotedata::RemoteDataManager::Unwritten()) return;
    try {
        Entries entries;
        for (BaseUserData* data : changed) {
            entries.emplace_back(EntryOf(typeid(*data)), ToJson(*data, JsonForm::Save).Dump());
        }
        SaveEntries(entries, true);
        // Cleared after the save has returned: if it throws, the objects stay dirty and are tried
        // again.
        for (BaseUserData* data : changed) data->dirty = false;
        NoteSaved();
    } catch (const std::exception& error) {
        for (BaseUserData* data : changed) Log::Warning("LocalData failed to save {}", ShortClassName(typeid(*data)));
        TellFailedSave(error);
    }
}

void LocalData::SaveEntries(const Entries& entries, bool whole) {
    // The copies come first, since `Save` writes over the entries. A copy that throws stops the
    // save, and the old entries stand.
    for (const auto& [entry, content] : entries) BackUpIfOwed(entry);
    SaveStore& store = Service<SaveStore>();
    const std::string& password = Password();
    remotedata::RemoteDataManager::SaveWithJournals(
        [&] {
            for (const auto& [entry, content] : entries) store.Save(entry, content, password);
        },
        whole);
}

void LocalData::TellFailedSave(const std::exception& error) {
    Log::Error("Progress could not be saved ({}): what was saved before is safe, and the game keeps trying",
               error.what());
}

bool LocalData::WriteChanges() {
    LocalData* self = World::Current().Find<LocalData>();
    if (!self || self->turnHeld_ || self->heldSaves_ > 0) return false;
    // The true below means that a write was tried: `WriteTogether` catches a failure and logs it.
    self->WriteTogether();
    return true;
}

void LocalData::TellLosses(SaveStore& store) {
    lossesTold_ = true;
    const SaveStore::Lost lost = store.LostEntries();
    for (const std::string& entry : lost.entries) {
        const std::string what = HolderOf(entry);
        DamagedData::Report({.kind = DamagedData::Damage::Kind::Entry, .what = what, .keptIn = lost.keptIn});
        // As for an entry that could not be read, the cloud may yet have it.
        if (what != "Backup") lostEntry_ = true;
    }
    if (lostEntry_) remotedata::UpdateJournal::ForgetOffline();
}

void LocalData::NoteSaved() {
    // What no cloud document hears of now must be told to it at the next start that keeps one.
    if (!offlineNoted_ && !lostEntry_ && !GlobalConfig::Ins().StoreRemoteData()) {
        remotedata::UpdateJournal::KeepOffline();
        offlineNoted_ = true;
    }
}

void LocalData::BackUpIfOwed(const std::string& entry) {
    const auto owed = owedBackups_.find(entry);
    if (owed == owedBackups_.end()) return;
    Copy(entry, std::move(owed->second));
    owedBackups_.erase(owed);
}

void LocalData::BackUp(const std::string& entry, const std::string& what) {
    Copy(entry, {.kind = DamagedData::Damage::Kind::Entry, .what = what});
}

void LocalData::Copy(const std::string& entry, DamagedData::Damage damage) {
    SaveStore& store = Service<SaveStore>();
    if (!store.Exists(entry)) return;
    // The first free number: beside `backup1` and `backup2` the copy becomes `backup3`, and no
    // older copy is replaced.
    int number = 1;
    while (store.Exists(BackupName(entry, number))) ++number;
    store.Copy(entry, BackupName(entry, number));
    if (damage.kind == DamagedData::Damage::Kind::Part) {
        Log::Error("The saved {} could not all be read: {} of its {} are dropped, and the old entry is kept as {}",
                   damage.what, damage.count, damage.part, BackupName(entry, number));
    } else {
        Log::Error("The saved {} could not be read: it starts afresh, and the old entry is kept as {}", damage.what,
                   BackupName(entry, number));
    }
    damage.keptAs = BackupName(entry, number);
    damage.keptIn = store.File();
    DamagedData::Report(std::move(damage));
}

void LocalData::DroppedPart(BaseUserData& data, std::string part, int count) {
    // Owed rather than copied here: the next write of the entry copies it first, while it still
    // has the dropped part. A second call before that write replaces this note.
    Ins().owedBackups_[EntryOf(typeid(data))] = {.kind = DamagedData::Damage::Kind::Part,
                                                 .what = ShortClassName(typeid(data)),
                                                 .part = std::move(part),
                                                 .count = count};
    data.Save();
}

void LocalData::DeleteAll() {
    LocalData& self = Ins();
    self.ForEach([&](BaseUserData& data) {
        if (data.preventDelete) return;
        data.OnWillDeleted();
        Service<SaveStore>().Delete(EntryOf(typeid(data)));
        // Last, since it destroys `data`. The loop can go on, because `ForEach` walks a snapshot
        // of handles and not the slots.
        std::erase_if(self.userDatas_, [&](const Slot& slot) { return slot.data.get() == &data; });
    });
}

void LocalData::HoldTurn() {
    LocalData& self = Ins();
    if (self.turnHeld_) return;
    // Within a `SaveTogether` its changes join the turn's; what a `SaveAtOnce` has got so far is its own.
    if (self.heldSaves_ == self.heldAtOnce_) self.WriteTogether();
    // Set after the write, which does nothing in a held turn. `DropTurn` later takes a dirty
    // object for one that the turn changed.
    self.turnHeld_ = true;
}

void LocalData::StoreTurn() {
    LocalData& self = Ins();
    // Cleared first, as `WriteTogether` writes nothing while it is set. If a `SaveTogether` is
    // still open, its end does the write.
    if (!std::exchange(self.turnHeld_, false)) return;
    self.kept_.clear();
    remotedata::RemoteDataManager::JoinHeld();
    if (self.heldSaves_ == 0) self.WriteTogether();
}

int LocalData::BesideTurn() {
    const LocalData* self = World::Current().Find<LocalData>();
    return self ? self->besideTurn_ : 0;
}

void LocalData::NoteBeside() {
    // Counts from 1, so 0 can mean that nothing is going on beside the turn.
    besideTurn_ = ++besidesSoFar_;
    ForEach([&](BaseUserData& data) { noted_[&data] = ToJson(data, JsonForm::Save); });
}

Json& LocalData::Kept(BaseUserData& data, const Json& noted) {
    // Comes before the store, as it may carry an earlier change whose write failed.
    if (const auto kept = kept_.find(&data); kept != kept_.end()) return kept->second;
    Json entry = noted;
    const std::string name = EntryOf(typeid(data));
    try {
        SaveStore& store = Service<SaveStore>();
        // An entry that owes a backup is not read here: it was unreadable, or had a part dropped.
        if (!owedBackups_.contains(name) && store.Exists(name)) entry = Json::Parse(store.Load(name, Password()));
    } catch (const std::exception& error) {
        Log::Warning("LocalData failed to read the kept {}: {}", ShortClassName(typeid(data)), error.what());
    }
    return kept_[&data] = std::move(entry);
}

void LocalData::WriteBeside() {
    // Taken out at once, so that no early return leaves old notes behind.
    const std::map<const BaseUserData*, Json> noted = std::exchange(noted_, {});
    besideTurn_ = 0;
    if (!turnHeld_) return;
    struct Change {
        BaseUserData* data;
        Json kept;
        bool whole;
    };
    std::vector<Change> changed;
    ForEach([&](BaseUserData& data) {
        const auto before = noted.find(&data);
        if (!data.saveLocally || dropped_.contains(&data) || before == noted.end()) return;
        const Json live = ToJson(data, JsonForm::Save);
        // What the turn itself had changed before the block is in both states, so it does not show
        // as a difference here.
        if (live == before->second) return;
        Json kept = ReapplyChange(Kept(data, live), before->second, live);
        const bool whole = kept == live;
        changed.push_back({&data, std::move(kept), whole});
    });
    if (changed.empty()) return;
    // Should the write fail, the next change beside the turn to the same object carries this one too, as does the
    // turn's own write.
    Entries entries;
    for (const Change& change : changed) {
        entries.emplace_back(EntryOf(typeid(*change.data)), change.kept.Dump());
        kept_[change.data] = change.kept;
    }
    try {
        // The turn's objects stay changed, so this write lets no change that waits for the device go to the cloud.
        SaveEntries(entries, false);
        // An object that the turn has not changed is kept as it is, and a quit writes it as any other.
        for (const Change& change : changed) {
            if (change.whole) change.data->dirty = false;
        }
        NoteSaved();
    } catch (const std::exception& error) {
        for (const Change& change : changed)
            Log::Warning("LocalData failed to save {}", ShortClassName(typeid(*change.data)));
        TellFailedSave(error);
    }
}

bool LocalData::TurnHeld() {
    const LocalData* self = World::Current().Find<LocalData>();
    return self && self->turnHeld_;
}

void LocalData::DropTurn() {
    if (!std::exchange(turnHeld_, false)) return;
    Log::Info("The game ends in the middle of a turn: the turn is not kept");
    // Whatever was changed before the turn was written as it began.
    ForEach([&](BaseUserData& data) {
        // `Write` and `WriteTogether` pass over these objects from now on, so their entries keep
        // what was last saved.
        if (data.dirty) dropped_.insert(&data);
    });
    remotedata::RemoteDataManager::DropHeld();
}

void LocalData::ForEach(const std::function<void(BaseUserData&)>& visit) {
    // A visit may delete objects or load new ones. A deleted one's handle reads as null and is
    // skipped; one added meanwhile is not visited.
    std::vector<Handle<BaseUserData>> snapshot;
    for (const Slot& slot : userDatas_) snapshot.emplace_back(*slot.data);
    for (const Handle<BaseUserData>& data : snapshot) {
        if (data) visit(*data);
    }
}

void LocalData::SaveAll(bool forced) {
    if (!allowSave) return;
    if (turnHeld_) return;
    ForEach([&](BaseUserData& data) {
        if (forced || data.dirty) Write(data);
    });
}

void LocalData::SaveChanges() {
    SaveAll(false);
    // Holds the time of the next save, not the last: with a frequency of 30 at time 100 it becomes
    // 130, and `SavePeriodically` waits until that is past.
    LastSaveTime = Time::Unscaled() + SaveDataFrequency;
}

Task<> LocalData::SavePeriodically() {
    while (true) {
        co_await EndOfFrame();
        if (LastSaveTime < Time::Unscaled()) SaveChanges();
    }
}

// In both of these, a hook that throws must not cost the other objects their save.
void LocalData::OnPause(bool paused) {
    if (!paused) return;
    ForEach([](BaseUserData& data) { Guarded([&] { data.OnPause(); }); });
    SaveChanges();
}

void LocalData::OnQuit() {
    // First, since `SaveAll` writes nothing while a turn is held. The forced save then writes
    // unchanged objects too, but not the dropped ones.
    DropTurn();
    ForEach([](BaseUserData& data) { Guarded([&] { data.OnQuit(); }); });
    SaveAll(true);
}

SaveTogether::SaveTogether(bool atOnce) : store_(LocalData::Ins()), atOnce_(atOnce) {
    // An at-once block works beside the held turn when no other block is open; one inside another
    // `SaveTogether` belongs to that one.
    if (atOnce_ && store_.turnHeld_ && store_.heldSaves_ == 0) {
        besideTurn_ = true;
        store_.NoteBeside();
    }
    ++store_.heldSaves_;
    if (atOnce_) ++store_.heldAtOnce_;
}

SaveTogether::~SaveTogether() {
    if (atOnce_) --store_.heldAtOnce_;
    // Runs while this block still counts in `heldSaves_`, so a `Write` called meanwhile just marks
    // its object.
    if (besideTurn_) store_.WriteBeside();
    // Nested blocks write once: a count of 2 falls to 1 and nothing happens, then the outer end
    // takes it to 0 and writes, unless a turn is held.
    if (--store_.heldSaves_ == 0) store_.WriteTogether();
}

}  // namespace pelora
