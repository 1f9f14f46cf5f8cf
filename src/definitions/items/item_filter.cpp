/*
 * Tests a stat against a filter and finds the filter set on a column. Both kinds of lookup share
 * one backward search, so the last filter on a column wins. A missing filter is null from the
 * `TryGet` methods and an exception from the `Get` methods.
 */
#include "definitions/items/item_filter.h"

#include <stdexcept>

namespace pelora {
namespace {

template <class Filter, class Key>
const Filter* FindLast(const std::vector<Filter>& filters, Key Filter::* key, const auto& value) {
    // Among filters with the ids 3, 5 and 3, a search for 3 stops at the third one.
    const auto found =
        std::find_if(filters.rbegin(), filters.rend(), [&](const Filter& each) { return each.*key == value; });
    // Points into the caller's vector, so the result holds only until that vector changes.
    return found == filters.rend() ? nullptr : &*found;
}

template <class Filter>
const Filter& Present(const Filter* filter) {
    if (!filter) throw std::out_of_range("There is no filter on that column");
    return *filter;
}

}  // namespace

bool StatFilter::Satify(const StatDetail& stat) const {
    switch (type) {
        case CompareFunc::None: return true;
        case CompareFunc::Equal: return stat.value == value;
        case CompareFunc::NotEqual: return stat.value != value;
        // The remaining comparisons work on whole numbers, and the casts drop any fraction: 2.9
        // would count as 2. The two equality cases above compare the values uncast.
        default: return ComparableValueInt{kNoId, type, static_cast<int>(value)}.Compare(static_cast<int>(stat.value));
    }
}

const StatFilter* ItemFilter::TryGetStatFilter(std::string_view name) const {
    return FindLast(statFilters, &StatFilter::name, name);
}

const StatFilter& ItemFilter::GetStatFilter(std::string_view name) const {
    return Present(TryGetStatFilter(name));
}

const EnumFilter* ItemFilter::TryGetEnumFilter(int id) const {
    return FindLast(enumFilters, &EnumFilter::id, id);
}

const EnumFilter& ItemFilter::GetEnumFilter(int id) const {
    return Present(TryGetEnumFilter(id));
}

void StatFilter::Fields(FieldList& f) {
    f("name", name);
    f("type", type);
    f("value", value);
}

void EnumFilter::Fields(FieldList& f) {
    f("id", id);
    f("definitionId", definitionId);
    f("value", value);
    f("matchType", matchType);
}

void ItemFilter::Fields(FieldList& f) {
    f("statFilters", statFilters);
    f("enumFilters", enumFilters);
    f("searchName", searchName);
    f("itemDefininitionId", itemDefininitionId);
    f("show", show);
}

}  // namespace pelora
