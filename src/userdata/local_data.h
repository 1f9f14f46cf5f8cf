#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/routines/task.h"
#include "platform/damaged_data.h"
#include "userdata/base_user_data.h"

namespace pelora {

class SaveStore;

/// Owns every user-data object of the run and keeps each in its own save entry. Changed objects are written every
/// 20 seconds and on pause, and all of them on quit; while a `SaveTogether` lives, saves wait for it. Each write takes
/// the journals of the cloud documents along in its transaction, so that the document never wins over a change that the
/// device kept.
///
/// While a turn of the board is held, every save waits, and so do the changes for the cloud documents: what the turn
/// pays reaches the device and the cloud only in the write of the board at rest that holds it. A kill before that
/// keeps none of it, and so does a quit: the objects that the turn changed keep their last entries. What the player
/// gets beside the turn, within a `SaveAtOnce`, is kept at once all the same, without the turn's part.
///
/// It never destroys the player's only copy: an entry that cannot be loaded is copied to a backup before a fresh
/// object takes its place, and a write that fails leaves the old entry and is tried again. Hooks may ask for other
/// classes, or save, at any time.
class LocalData : public PerWorld<LocalData> {
public:
    LocalData();

    /// The first request reads the class's entry, or makes a fresh object and writes it.
    template <std::derived_from<BaseUserData> T>
    static T& Get() {
        if (T* loaded = Find<T>()) return *loaded;
        return static_cast<T&>(
            Ins().Load(typeid(T), []() -> std::unique_ptr<BaseUserData> { return std::make_unique<T>(); }));
    }

    /// The object if it has been asked for already. For code that may run while the world is taken apart.
    template <std::derived_from<BaseUserData> T>
    static T* Find() {
        const LocalData* store = World::Current().Find<LocalData>();
        return store ? static_cast<T*>(store->Registered(typeid(T))) : nullptr;
    }

    static void Save(BaseUserData& data) { Ins().Write(data); }
    /// Brings the periodic save forward to the end of this frame.
    static void SaveSoon() { Ins().LastSaveTime = 0; }
    /// Before the cloud or a server hears of a change: every changed object is written now, in one transaction with
    /// the cloud journals, which then take the changes queued for the cloud. False, writing nothing, while a turn is
    /// held or a `SaveTogether` lives, which write later.
    static bool WriteChanges();

    /// A turn of the board begins: what has changed before it is written, and from now on every save waits for
    /// `StoreTurn`. A turn held already goes on.
    static void HoldTurn();
    /// The turn has come to rest: its changes are written with the board that holds them, in the write of the
    /// `SaveTogether` around this call, or at once without one.
    static void StoreTurn();
    static bool TurnHeld();
    /// The number of the `SaveAtOnce` that is open beside a held turn, counted from 1 in a run; 0 when there is none.
    static int BesideTurn();
    /// Deletes the entries and the objects, except those that set `preventDelete`.
    static void DeleteAll();

    /// The entry name of a class name.
    static std::string EncodeString(std::string_view id);
    /// Where an entry that could not be loaded is kept. An earlier backup is never replaced: they count up from 1.
    static std::string BackupName(std::string_view entry, int number);
    /// Copies an entry that could not be loaded, if it is there, to its next backup, and reports the damage. `what` is
    /// the name of what it holds: the class of a user-data entry.
    static void BackUp(const std::string& entry, const std::string& what);
    /// For an `OnLoad` that has dropped a part of its entry that could not be read, and kept the rest: the entry as it
    /// was is copied to its next backup before the mended object is written over it, which is at once, and the loss
    /// is reported then. `part` and `count` as `DamagedData::Damage` takes them.
    static void DroppedPart(BaseUserData& data, std::string part, int count);

    /// In unscaled seconds.
    float SaveDataFrequency = 20;
    /// The periodic save runs once unscaled time has passed this.
    double LastSaveTime = 0;
    /// The switch of the periodic, pause and quit saves. `Save` writes regardless.
    bool allowSave = true;

private:
    using Factory = std::unique_ptr<BaseUserData> (*)();

    struct Slot {
        const std::type_info* type;
        std::unique_ptr<BaseUserData> data;
    };

    BaseUserData* Registered(const std::type_info& type) const;
    BaseUserData& Register(const std::type_info& type, std::unique_ptr<BaseUserData> data);
    BaseUserData& Load(const std::type_info& type, Factory make);
    void Write(BaseUserData& data);
    /// Writes every changed object at once: all of them, or when that fails none, which stay changed.
    void WriteTogether();
    using Entries = std::vector<std::pair<std::string, std::string>>;
    /// Writes these entries (name and content) in one transaction with the cloud journals, backing up first those
    /// that failed to load. `whole` as `RemoteDataManager::SaveWithJournals` takes it. Throws what the write threw.
    void SaveEntries(const Entries& entries, bool whole);
    static void TellFailedSave(const std::exception& error);
    /// After a write that took: a run without the cloud notes that the device has gone on without its document.
    void NoteSaved();
    void BackUpIfOwed(const std::string& entry);
    /// Copies the entry, if it is there, to its next backup, and reports the damage with the copy's name.
    static void Copy(const std::string& entry, DamagedData::Damage damage);
    /// Reports the entries that the store lost in mending its file, as if they had been found damaged.
    void TellLosses(SaveStore& store);

    /// A quit in the middle of a turn keeps none of it: the objects that it changed are never written again.
    void DropTurn();
    /// Notes the state of every object, from which a `SaveAtOnce` beside a held turn tells its own change.
    void NoteBeside();
    /// Writes, in one transaction, what the device keeps of each object that the `SaveAtOnce` changed: its kept state
    /// with that change made again on it. The live objects stay changed for the turn's write.
    void WriteBeside();
    /// What the device keeps of an object while a turn is held: its entry, once read, and the changes beside the turn.
    Json& Kept(BaseUserData& data, const Json& noted);

    void ForEach(const std::function<void(BaseUserData&)>& visit);
    void SaveAll(bool forced);
    void SaveChanges();
    Task<> SavePeriodically();
    void OnPause(bool paused);
    void OnQuit();

    /// In the order of first request.
    std::vector<Slot> userDatas_;
    /// Entries that failed to load, in whole or in part, and may not be overwritten until they have been copied: with
    /// the damage that the copy reports.
    std::map<std::string, DamagedData::Damage> owedBackups_;
    /// Whether this run has noted that it plays without the cloud document.
    bool offlineNoted_ = false;
    /// An entry could not be read, so the cloud document must be free to restore it.
    bool lostEntry_ = false;
    bool lossesTold_ = false;
    /// How many `SaveTogether` live, and how many of them are a `SaveAtOnce`.
    int heldSaves_ = 0;
    int heldAtOnce_ = 0;
    bool turnHeld_ = false;
    /// The `SaveAtOnce` open beside the held turn, and the state of each object as it began.
    int besideTurn_ = 0;
    int besidesSoFar_ = 0;
    std::map<const BaseUserData*, Json> noted_;
    /// What the device keeps of the objects that were changed beside the held turn.
    std::map<const BaseUserData*, Json> kept_;
    /// What a dropped turn changed.
    std::set<const BaseUserData*> dropped_;

    friend class SaveTogether;
};

/// Holds the saves of the player's state back while it lives, and then writes every changed object in one go, so that
/// a crash keeps all of the changes or none of them: a grant and the record that it was granted, a payment and what it
/// bought. Within another one it leaves the writing to the outer one, and within a held turn to the turn's end. It must
/// not live across a `co_await`.
///
///     const SaveTogether together;
///     RewardConsumer::ConsumeReward(milestone.reward, 1);
///     RecordClaim(milestone.point);
class [[nodiscard]] SaveTogether {
public:
    SaveTogether() : SaveTogether(false) {}
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

protected:
    explicit SaveTogether(bool atOnce);

private:
    LocalData& store_;
    bool atOnce_;
    /// This one is the `SaveAtOnce` beside a held turn.
    bool besideTurn_ = false;
};

/// A `SaveTogether` for what the player gets beside the board's turn: a purchase, an ad's reward, a gift, a claim, a
/// setting. It is written when it ends even while a turn is held, on the device and for the cloud, and a quit or a kill
/// in the turn keeps it; the turn's own pay still waits for its board. Its change is what it made of each object, laid
/// over what the device keeps (see `ReapplyChange`): coins granted beside a turn's coins add up, and come with the
/// turn's only once the turn is stored. Within another `SaveTogether` it joins that one, and a turn that
/// begins within it first writes what it has changed so far.
///
///     const SaveAtOnce together;
///     if (TakeAdReward()) PayCoins();
class [[nodiscard]] SaveAtOnce : public SaveTogether {
public:
    SaveAtOnce() : SaveTogether(true) {}
};

}  // namespace pelora
