#pragma once

#include <string>
#include <vector>

#include "definitions/properties/column_values.h"
#include "definitions/records/limits.h"

namespace pelora {

/// Selects items by the stat column `name`.
struct StatFilter {
    std::string name;
    CompareFunc type = CompareFunc::None;
    StatValue value;

    /// The comparisons of order are for integers, and throw on a float.
    bool Satify(const StatDetail& stat) const;
    void Fields(FieldList& f);
};

enum class MatchType { Or, Must };
constexpr std::string_view EnumNames(MatchType) {
    return "Or, Must";
}

/// Selects items by the enumeration column `id`.
struct EnumFilter {
    int id = 0;
    int definitionId = 0;
    std::string value;
    MatchType matchType = MatchType::Or;

    EnumFilter() = default;
    explicit EnumFilter(const EnumPropertyDefinition& column) : id(column.id), definitionId(column.definitionId) {}
    void Fields(FieldList& f);
};

/// A stored selection of the items of one kind. Of two filters on one column the later counts.
struct ItemFilter {
    std::vector<StatFilter> statFilters;
    std::vector<EnumFilter> enumFilters;
    std::string searchName;
    int itemDefininitionId = kNoId;
    bool show = false;

    std::vector<StatFilter> StatFilters() const { return statFilters; }
    void AddStatFilter(StatFilter filter) { statFilters.push_back(std::move(filter)); }
    void RemoveStatFilter(std::string_view name) { EraseRecord(statFilters, TryGetStatFilter(name)); }
    const StatFilter* TryGetStatFilter(std::string_view name) const;
    /// Throws `std::out_of_range` when there is none.
    const StatFilter& GetStatFilter(std::string_view name) const;

    std::vector<EnumFilter> EnumFilters() const { return enumFilters; }
    void AddEnumFilter(EnumFilter filter) { enumFilters.push_back(std::move(filter)); }
    void RemoveEnumFilter(int id) { EraseRecord(enumFilters, TryGetEnumFilter(id)); }
    const EnumFilter* TryGetEnumFilter(int id) const;
    const EnumFilter& GetEnumFilter(int id) const;

    void Fields(FieldList& f);
};

}  // namespace pelora
