#pragma once

#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "definitions/records/base_data.h"
#include "engine/data/ordered_map.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

/// Records that belong to groups, with an index from each group to its records. Editing never moves a record.
template <class Data, class Group>
class BaseGroupData {
public:
    std::list<Data> datas;
    std::list<Group> groups;

    BaseGroupData() = default;
    BaseGroupData(const BaseGroupData&) = delete;
    BaseGroupData& operator=(const BaseGroupData&) = delete;
    virtual ~BaseGroupData() = default;

    virtual int GetGroupId(const Data& data) const = 0;

    /// Rebuilds the indexes from the two lists.
    virtual void Init() { UpdateGroupMap(); }

    /// A record whose group does not exist is filed nowhere.
    void UpdateGroupMap() {
        groupMap_.clear();
        for (const Group& group : groups) GetOrCreate(group.id);
        for (const Data& data : datas) {
            if (groupMap_.contains(GetGroupId(data))) GetOrCreate(GetGroupId(data)).push_back(&data);
        }
    }

    std::vector<const Data*> Datas() const { return Addresses(datas); }
    std::vector<const Group*> Groups() const { return Addresses(groups); }

    virtual const Data* Find(int id) const { return FindById(datas, id); }
    const Group* FindGroup(int groupId) const { return FindById(groups, groupId); }
    std::vector<const Data*> FindByGroup(int groupId) const { return GetOrCreate(groupId); }

    /// Files the record under its group id, whether or not there is such a group.
    virtual Data& Add(Data data) {
        Data& added = datas.emplace_back(std::move(data));
        GetOrCreate(GetGroupId(added)).push_back(&added);
        return added;
    }

    /// Takes one of this container's own records.
    virtual void Remove(const Data& data) {
        for (const auto& entry : groupMap_) std::erase(GetOrCreate(entry.first), &data);
        EraseRecord(datas, &data);
    }

    /// Does not collect the records that are already there; `Init` does.
    Group& AddGroup(Group group) { return groups.emplace_back(std::move(group)); }

    void RemoveGroup(int groupId) {
        for (const Data* data : FindByGroup(groupId)) Remove(*data);
        EraseRecord(groups, FindGroup(groupId));
        groupMap_.erase(groupId);
    }

    /// Does nothing unless both are this container's own records.
    void DoSwap(const Data& data1, const Data& data2) {
        const auto first = PlaceOf(data1);
        const auto second = PlaceOf(data2);
        if (first == datas.end() || second == datas.end()) return;

        const auto afterFirst = std::next(first);
        datas.splice(std::next(second), datas, first);
        if (afterFirst != second && first != second) datas.splice(afterFirst, datas, second);
        Init();
    }

    void Fields(FieldList& f) {
        f("datas", datas);
        f("groups", groups);
    }

protected:
    std::vector<const Data*>& GetOrCreate(int groupId) const { return groupMap_[groupId]; }

    /// Asking for a group that does not exist leaves an empty entry here.
    mutable OrderedMap<int, std::vector<const Data*>> groupMap_;

private:
    auto PlaceOf(const Data& data) {
        return std::ranges::find_if(datas, [&](const Data& each) { return &each == &data; });
    }

    template <class T>
    static std::vector<const T*> Addresses(const std::list<T>& records) {
        std::vector<const T*> addresses;
        for (const T& record : records) addresses.push_back(&record);
        return addresses;
    }
};

/// A configuration asset of grouped records, which are also indexed by id. Of two with one id the later is found.
template <class T, class Data, class Group>
class BaseGroupAsset : public SingletonScriptObject<T>, public BaseGroupData<Data, Group> {
    using Base = BaseGroupData<Data, Group>;

public:
    void OnAfterDeserialize() { BaseGroupAsset::Init(); }

    void Init() override {
        dataMap_.clear();
        for (const Data& data : this->datas) dataMap_[data.id] = &data;
        Base::Init();
    }

    const Data* Find(int id) const override {
        const auto found = dataMap_.find(id);
        return found == dataMap_.end() ? nullptr : found->second;
    }

    Data& Add(Data data) override {
        Data& added = Base::Add(std::move(data));
        dataMap_[added.id] = &added;
        return added;
    }

    void Remove(const Data& data) override {
        dataMap_.erase(data.id);
        Base::Remove(data);
    }

private:
    std::unordered_map<int, const Data*> dataMap_;
};

}  // namespace pelora
