#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/data/ordered_map.h"
#include "userdata/base_user_data.h"

namespace pelora {

/// A store with one record for each configured entry, where the entries come in groups: quests, offers,
/// achievements. Each load drops the records whose configuration has gone and makes those that are new.
///
/// `Data` is a `DataObject<DataDetail>` and `Group` a `GroupObject<GroupDetail>`. Records are shared, so one that is
/// removed while it is at work stays whole for whoever still holds it. Nothing here marks the store dirty or notifies.
template <class Data, class DataDetail, class Group, class GroupDetail>
class BaseUserDataGroup : public BaseUserData {
public:
    using DataDetailType = DataDetail;
    using GroupDetailType = GroupDetail;
    using DataPtr = std::shared_ptr<Data>;
    using GroupPtr = std::shared_ptr<Group>;
    using DataList = std::vector<DataPtr>;

    void Fields(FieldList& f) override {
        f("datas", datas);
        f("groups", groups);
    }

    void OnLoad() override {
        DropStale();
        groupDataMap_.clear();
        for (const auto& [detailId, data] : datas) groupDataMap_[GroupDetailOf(*data)->id].push_back(data);
        for (const GroupDetail* groupDetail : GroupDetails()) {
            if (AutoCreateNewGroup(*groupDetail)) FillGroup(*groupDetail);
        }
    }

    GroupPtr GetOrCreateGroup(const GroupDetail& groupDetail) {
        if (!groups.contains(groupDetail.id)) groups.insert_or_assign(groupDetail.id, CreateNewGroup(groupDetail));
        return groups.at(groupDetail.id);
    }

    /// Replaces the record of the same entry, if there is one. The entry's group must exist.
    void Add(DataPtr data) {
        DataList& list = FindByGroup(GroupDetailOf(*data));
        std::erase(list, Find(data->DetailId()));
        list.push_back(data);
        datas.insert_or_assign(data->DetailId(), data);
    }

    void Remove(const Data& data) {
        const DataPtr removed = Find(data.DetailId());
        if (!removed) return;
        datas.erase(removed->DetailId());
        for (auto& [groupId, list] : groupDataMap_) std::erase(list, removed);
    }

    bool Contains(int detailId) const { return datas.contains(detailId); }
    DataPtr Find(int detailId) const { return Contains(detailId) ? datas.at(detailId) : nullptr; }

    /// The group's live list: copy it before a loop that adds or removes records.
    DataList& FindByGroup(const GroupDetail* groupDetail) {
        if (!groupDetail || !groups.contains(groupDetail->id)) throw std::invalid_argument("GroupDetail is null");
        return groupDataMap_[groupDetail->id];
    }
    DataList& FindByGroup(int groupId) {
        if (!groups.contains(groupId)) throw std::invalid_argument("Group id does not exists");
        return groupDataMap_[groupId];
    }
    DataList FindByGroup(int groupId, const std::function<bool(const Data&)>& predicate) {
        DataList found = FindByGroup(groupId);
        std::erase_if(found, [&](const DataPtr& data) { return !predicate(*data); });
        return found;
    }

    std::vector<GroupPtr> FindAllGroups() const {
        std::vector<GroupPtr> all;
        for (const auto& [groupId, group] : groups) all.push_back(group);
        return all;
    }
    GroupPtr FindGroup(int groupId) const { return groups.contains(groupId) ? groups.at(groupId) : nullptr; }

    void RemoveGroup(int groupId) {
        if (!groups.contains(groupId)) return;
        RemoveByGroup(groupId);
        groups.erase(groupId);
        groupDataMap_.erase(groupId);
    }

    /// Removes the group's records and keeps the group.
    void RemoveByGroup(int groupId) {
        DataList& list = groupDataMap_[groupId];
        for (const DataPtr& data : list) datas.erase(data->DetailId());
        list.clear();
    }

protected:
    // What a load may create.
    virtual bool AutoCreateNewGroup(const GroupDetail&) { return true; }
    virtual bool ShouldUpdateGroup(Group&) { return true; }
    virtual bool CanCreateData(const DataDetail&, Group&) { return true; }

    virtual DataPtr CreateNew(const DataDetail& detail) { return std::make_shared<Data>(detail); }
    virtual GroupPtr CreateNewGroup(const GroupDetail& groupDetail) { return std::make_shared<Group>(groupDetail); }

    // The configuration. What it no longer holds is null.
    virtual const DataDetail* FindDetail(int detailId) = 0;
    virtual std::vector<const DataDetail*> FindDetailsByGroup(int groupId) = 0;
    virtual const GroupDetail* FindGroupDetail(int groupId) = 0;
    virtual const GroupDetail* FindGroupDetail(const DataDetail& detail) = 0;
    virtual std::vector<const GroupDetail*> GroupDetails() = 0;

    /// By the id of the configured entry.
    OrderedMap<int, DataPtr> datas;
    OrderedMap<int, GroupPtr> groups;

private:
    const GroupDetail* GroupDetailOf(const Data& data) {
        const DataDetail* detail = FindDetail(data.DetailId());
        return detail ? FindGroupDetail(*detail) : nullptr;
    }

    /// A record is kept under the id that it holds, and only while its configuration and its group's are there.
    void DropStale() {
        EraseIf(datas, [&](const auto& entry) {
            return !entry.second || entry.second->DetailId() != entry.first || !GroupDetailOf(*entry.second);
        });
        EraseIf(groups, [&](const auto& entry) {
            return !entry.second || entry.second->Id() != entry.first || !FindGroupDetail(entry.first);
        });
    }

    void FillGroup(const GroupDetail& groupDetail) {
        const GroupPtr group = GetOrCreateGroup(groupDetail);
        if (!ShouldUpdateGroup(*group)) return;
        for (const DataDetail* detail : FindDetailsByGroup(groupDetail.id)) {
            if (!Contains(detail->id) && CanCreateData(*detail, *group)) Add(CreateNew(*detail));
        }
    }

    std::map<int, DataList> groupDataMap_;
};

/// A grouped store whose configuration is the asset `Asset`, in which each entry names its group by `groupId`.
/// `Store` is a `BaseUserDataGroup`, or a class derived from one.
template <class Asset, class Store>
class AssetUserDataGroup : public Store {
    using DataDetail = typename Store::DataDetailType;
    using GroupDetail = typename Store::GroupDetailType;

protected:
    const DataDetail* FindDetail(int detailId) override { return Asset::Ins().Find(detailId); }
    std::vector<const DataDetail*> FindDetailsByGroup(int groupId) override {
        return Asset::Ins().FindByGroup(groupId);
    }
    const GroupDetail* FindGroupDetail(int groupId) override { return Asset::Ins().FindGroup(groupId); }
    const GroupDetail* FindGroupDetail(const DataDetail& detail) override { return FindGroupDetail(detail.groupId); }
    std::vector<const GroupDetail*> GroupDetails() override { return Asset::Ins().Groups(); }
};

}  // namespace pelora
