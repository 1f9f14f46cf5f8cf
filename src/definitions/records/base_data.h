#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/records/ids.h"
#include "engine/data/fields.h"

namespace pelora {

/// A fresh id, from 0 to 2147483646.
int NewRecordId();

/// One row of configuration. Records are plain values that lie in the lists of their asset, so the pointers that
/// lookups give are good for the whole run.
struct BaseData {
    int id = 0;
    std::string name;

    BaseData() = default;
    /// With a fresh id.
    explicit BaseData(std::string name) : id(NewRecordId()), name(std::move(name)) {}
    BaseData(int id, std::string name) : id(id), name(std::move(name)) {}

    std::string ToString() const { return name; }
    void Fields(FieldList& f);
};

/// Describes a kind of thing: a currency, a stat, a kind of item.
struct BaseDefinition : BaseData {
    using BaseData::BaseData;
};

/// One configured thing of a kind. `Kind::Find(id)` looks a kind up in its asset.
template <class Kind>
struct BaseDetail : BaseData {
    int definitionId = 0;

    BaseDetail() = default;
    explicit BaseDetail(const Kind& definition) : BaseData(definition.name), definitionId(definition.id) {}

    static const Kind* GetDefinition(int id) { return Kind::Find(id); }
    const Kind* Definition() const { return GetDefinition(definitionId); }

    void Fields(FieldList& f) {
        BaseData::Fields(f);
        f("definitionId", definitionId);
    }
};

/// A deep copy of the stored fields. The copy of a `BaseData` gets a fresh id; the records inside it keep theirs.
template <Record T>
T Clone(const T& record) {
    T copy = CloneFields(record);
    if constexpr (std::derived_from<T, BaseData>) copy.id = NewRecordId();
    return copy;
}

template <Record T>
std::vector<T> Clone(const std::vector<T>& records) {
    std::vector<T> copies;
    for (const T& record : records) copies.push_back(Clone(record));
    return copies;
}

/// The first record of a list whose `key` (a member, or a function of a record) has that value, or null.
template <class List, class Key, class Value>
auto FindBy(List& records, Key key, const Value& value) -> decltype(&*records.begin()) {
    for (auto& record : records) {
        if (std::invoke(key, record) == value) return &record;
    }
    return nullptr;
}

template <class List>
auto FindById(List& records, int id) {
    return FindBy(records, &List::value_type::id, id);
}

template <class List>
auto FindByName(List& records, std::string_view name) {
    return FindBy(records, &List::value_type::name, name);
}

/// A field, or the answer of an accessor, of a record that was looked up; an empty value when none was found.
template <class T, class Field>
auto FieldOf(const T* record, Field field) -> std::remove_cvref_t<std::invoke_result_t<Field, const T&>> {
    if (!record) return {};
    return std::invoke(field, *record);
}

/// Removes the record that `found` points at, if it points at one of the list's.
template <class List>
void EraseRecord(List& records, const typename List::value_type* found) {
    for (auto each = records.begin(); each != records.end(); ++each) {
        if (&*each != found) continue;
        records.erase(each);
        return;
    }
}

}  // namespace pelora
