#pragma once

#include <list>

#include "userdata/base_user_data.h"
#include "userdata/base_user_data_group.h"
#include "userdata/remote/remote_data_manager.h"

namespace pelora {
namespace remotedata {

/// Adds to a user-data base what it takes to keep some fields of the cloud document T.
template <class T, class Base>
class Remotable : public Base {
public:
    /// Before the document is loaded, so that one of the two hooks runs when it is.
    void CreateRemoteUpdater() {
        RemoteDataUpdater<T>& updater = updaters_.emplace_back();
        updater.onRemoteDataCreated = {this, &Remotable::OnRemoteDataCreated};
        updater.onRemoteDataSync = {this, &Remotable::OnRemoteDataSync};
    }

    /// Null without an updater, and until the document has been loaded. Writers then skip their cloud work:
    ///
    ///     if (FirestoreUserData* remote = RemoteData()) remote->AddRequest("Arena.Level", level_);
    T* RemoteData() const { return updaters_.empty() ? nullptr : RemoteDataManager::Find<T>(); }

    /// The document was there: merge it into this object.
    virtual void OnRemoteDataSync(T& remoteData) = 0;
    /// The document is new: fill this object's fields of it.
    virtual void OnRemoteDataCreated(T& remoteData) = 0;

private:
    std::list<RemoteDataUpdater<T>> updaters_;
};

/// Player state that is also mirrored into the cloud document T, unless it is not even saved on the device.
template <class T>
class RemotableUserData : public Remotable<T, BaseUserData> {
public:
    void CreateRemoteUpdater() {
        if (this->saveLocally) Remotable<T, BaseUserData>::CreateRemoteUpdater();
    }
};

template <class T, class Data, class DataDetail, class Group, class GroupDetail>
using RemotableUserDataGroup = Remotable<T, BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>>;

}  // namespace remotedata

using remotedata::RemotableUserData;
using remotedata::RemotableUserDataGroup;

}  // namespace pelora
