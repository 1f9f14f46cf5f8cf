#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/ordered_map.h"
#include "engine/routines/task.h"

namespace pelora::remotedata {

/// The mirror in memory of one cloud document.
class BaseRemoteData : public Owner {
public:
    virtual ~BaseRemoteData() = default;

    /// Sends what is queued.
    virtual void UploadData() = 0;
    /// The document was made, but its first update never arrived: it counts as new, and nothing is taken from it.
    virtual bool Unfilled() const { return false; }
    /// The device has gone on without the document since it last saw it: what it did meanwhile is taken up
    /// (`TakeUpPlayWithout`) before the document is merged into the device.
    virtual bool PlayedWithout() const { return false; }
    /// `fill` has the updaters write the device's state into the mirror, as into a new document; the mirror takes what
    /// that changed of the document as the device last knew it for a change of the device's, and joins it to what
    /// other devices did meanwhile.
    virtual void TakeUpPlayWithout(const std::function<void()>& fill) { fill(); }

    /// Writes what the device keeps of the changes that the cloud has not confirmed, if that has changed, as a part of
    /// the caller's transaction of the save store: it throws when the write fails. With `whole`, the transaction writes
    /// every changed object of the user data, so the changes queued since the last such write are kept too.
    virtual void SaveJournal(bool whole = false) { (void)whole; }
    /// The transaction of the last `SaveJournal` did not take: the journal is written again.
    virtual void LoseJournal() {}
    /// Some changes wait for the device to write what they tell, before they are kept or sent.
    virtual bool Unwritten() const { return false; }
    /// A whole transaction (see `SaveJournal`) has taken: the changes that waited for it may be sent.
    virtual void Written() {}

    /// The changes queued while a turn of the board was held join the others, to be kept and sent with them.
    virtual void JoinHeld() {}
    /// The changes queued while a turn of the board was held are forgotten.
    virtual void DropHeld() {}

    /// The collection and the document's id. Both are set once the updaters have run.
    std::string key;
    std::string id;
};

/// For a part of a document that is a class of its own.
class BaseRemoteEntity {};

using Mirror = std::shared_ptr<BaseRemoteData>;

/// A class of mirror, as a value that a factory can be handed.
struct MirrorType {
    const std::type_info* info;
    Mirror (*make)();

    template <class T>
    static MirrorType Of() {
        return {&typeid(T), []() -> Mirror { return std::make_shared<T>(); }};
    }
};

/// Reaches the documents of one backend.
class BaseRemoteDataFactory : public Owner {
public:
    virtual ~BaseRemoteDataFactory() = default;

    /// Writes a document of default values.
    virtual Task<Mirror> Create(MirrorType type, std::string key, std::string userId) = 0;
    /// Null when there is no such document. A read that fails is an error, never that.
    virtual Task<Mirror> Get(MirrorType type, std::string key, std::string userId) = 0;
    virtual Task<> Delete(const BaseRemoteData& remoteData) = 0;
};

/// Hears, once, that a mirror has been loaded from a document that was there, or that its document is new.
class BaseRemoteDataUpdater : public Owner {
public:
    virtual ~BaseRemoteDataUpdater() = default;

    virtual void OnSync() = 0;
    virtual void OnCreated() = 0;
};

/// Loads each class of mirror once a run and keeps it. Set the factory and register the updaters first; after
/// `GetOrCreate`, each `Update` sends what has been queued since the last. So do a pause and a quit, since the
/// document wins over the device at the next start.
class RemoteDataManager : public PerWorld<RemoteDataManager> {
public:
    using Updaters = std::vector<Handle<BaseRemoteDataUpdater>>;

    RemoteDataManager();

    /// The first factory of a type stays.
    template <class T>
    static void SetFactory(std::unique_ptr<BaseRemoteDataFactory> factory) {
        Entry& entry = Ins().entries_[typeid(T)];
        if (!entry.factory) entry.factory = std::move(factory);
    }

    template <class T>
    static void RegisterUpdater(BaseRemoteDataUpdater& dataUpdater) {
        Updaters& updaters = GetUpdaters<T>();
        if (std::ranges::count(updaters, Handle(dataUpdater)) == 0) updaters.emplace_back(dataUpdater);
    }

    template <class T>
    static Updaters& GetUpdaters() {
        return Ins().entries_[typeid(T)].updaters;
    }

    /// Null until the mirror has been loaded.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Ins().entries_[typeid(T)].mirror.get());
    }

    /// Throws until the mirror has been loaded.
    template <class T>
    static T& Get() {
        if (T* mirror = Find<T>()) return *mirror;
        ThrowNotLoaded(typeid(T));
    }

    /// A read or a creation that fails changes nothing, here or in the cloud, and the call can be made again.
    template <class T>
    static Task<T*> GetOrCreate(std::string key, std::string userId) {
        if (!Find<T>()) co_await Ins().Load(MirrorType::Of<T>(), std::move(key), std::move(userId));
        co_return &Get<T>();
    }

    /// Sends what each loaded mirror has queued; nothing while none is loaded, as without remote storage.
    static void Update();
    /// Runs `saves` of the user data in one transaction with the journals of the loaded mirrors, written first. A
    /// change that the device keeps is then never missing from its journal, where the document would win over it at
    /// the next start. `whole` when `saves` leave no changed object unwritten: only such a write lets the changes
    /// queued meanwhile go to the cloud, so the cloud never hears of a change that the device lacks. Throws what the
    /// transaction threw.
    static void SaveWithJournals(const std::function<void()>& saves, bool whole);
    /// Whether a loaded mirror waits for a whole write.
    static bool Unwritten();
    /// Both for every loaded mirror; see `LocalData::HoldTurn`.
    static void JoinHeld();
    static void DropHeld();
    /// Deletes the documents of all loaded mirrors, and keeps the mirrors.
    static Task<> DeleteAll();
    /// Forgets the mirrors and the updaters, and keeps the factories.
    static void CleanUp();

private:
    struct Entry {
        std::unique_ptr<BaseRemoteDataFactory> factory;
        Mirror mirror;
        Updaters updaters;
    };

    [[noreturn]] static void ThrowNotLoaded(const std::type_info& type);
    /// Those of the current world, if it has a manager.
    static std::vector<Mirror> Loaded();
    Task<> Load(MirrorType type, std::string key, std::string userId);

    OrderedMap<std::type_index, Entry> entries_;
};

/// An updater of mirror T that calls two handlers. It registers itself.
template <class T>
class RemoteDataUpdater : public BaseRemoteDataUpdater {
public:
    using RemoteDataEvent = Callback<T&>;

    RemoteDataUpdater() { RemoteDataManager::RegisterUpdater<T>(*this); }

    T& RemoteData() const { return RemoteDataManager::Get<T>(); }
    void OnSync() override { onRemoteDataSync(RemoteData()); }
    void OnCreated() override { onRemoteDataCreated(RemoteData()); }

    RemoteDataEvent onRemoteDataCreated;
    RemoteDataEvent onRemoteDataSync;
};

}  // namespace pelora::remotedata

namespace pelora {
using remotedata::RemoteDataManager;
}
