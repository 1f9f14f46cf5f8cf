#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/owner.h"
#include "engine/data/fields.h"
#include "foundation/observer.h"

namespace pelora {

/// A piece of the player's state: one object a class, kept by `LocalData` in one save entry named after the class.
/// A subclass lists its stored fields and says how it is reached; after a change it calls `DirtyAndNotify`, or `Save`
/// when the change must survive an immediate crash.
///
///     class UserAlbum : public BaseUserData {
///     public:
///         static UserAlbum& Ins() { return LocalData::Get<UserAlbum>(); }
///         void Fields(FieldList& f) override { f("cards", cards_); }
///         ...
///
/// To mirror it into the player's cloud document as well, derive from `RemotableUserData<FirestoreUserData>`.
class BaseUserData : public IObservable, public Owner {
public:
    using Handler = Callback<BaseUserData&>;

    BaseUserData() = default;
    BaseUserData(const BaseUserData&) = delete;
    BaseUserData& operator=(const BaseUserData&) = delete;

    /// A field that an older entry lacks keeps the value it was constructed with.
    virtual void Fields(FieldList& f) = 0;
    /// The "$type" of the entry: "pelora.UserData".
    virtual std::string TypeName() const;

    /// When there was no entry to read, before `OnLoad`.
    virtual void OnInit() { dirty = true; }
    /// Once a run, whether the object was read or is fresh. `Ins` answers with it already.
    virtual void OnLoad() {}
    /// These two run before the save that goes with them.
    virtual void OnPause() {}
    virtual void OnQuit() {}
    virtual void OnWillDeleted() { OnDelete(); }

    /// The observer is called at once too, so that it can draw the present state.
    void Subscribe(IObserver& observer, const Scopes& scopes = {}) { Subscribe(observer, false, scopes); }
    void Subscribe(IObserver& observer, std::same_as<bool> auto first, const Scopes& scopes) {
        provider_.Subscribe(observer, first, scopes);
        observer.OnNotify(*this, scopes);
    }
    /// The handler is called at once only when `notify` is set.
    void Subscribe(const std::string& scope, const Handler& handler, bool notify);
    void Unsubscribe(IObserver& observer) { provider_.Unsubscribe(observer); }
    void Unsubscribe(const std::string& scope, const Handler& handler) { provider_.Unsubscribe(scope, handler); }

    void Notify(const Scopes& scopes = {}) { provider_.Notify(*this, scopes); }
    /// The next periodic save writes the change.
    void DirtyAndNotify(const Scopes& scopes = {});
    /// Writes the entry now, or while a `SaveTogether` lives together with the other changes when it ends. If that
    /// fails the object stays dirty, and the next periodic save tries again.
    void Save();
    void SaveAndNotify(const Scopes& scopes = {});

    /// There are changes that have not been written yet.
    bool dirty = false;
    /// Without it the object is neither written nor mirrored.
    bool saveLocally = true;
    /// The object survives `LocalData::DeleteAll`.
    bool preventDelete = false;
    Event<> OnDelete;

private:
    ObserverProvider<BaseUserData> provider_;
};

/// How saves and scopes spell a class: "pelora.Item".
std::string FullClassName(const std::type_info& type);
/// The same without its namespaces: "Item".
std::string ShortClassName(const std::type_info& type);

}  // namespace pelora
