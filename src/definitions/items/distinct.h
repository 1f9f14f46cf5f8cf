#pragma once

#include <cstdint>
#include <string>

#include "engine/data/fields.h"

namespace pelora {

/// The value that an item must have in the column `id`.
template <class Value>
struct DistinctValue {
    int id = 0;
    Value value = 0;
    std::string name;

    void Fields(FieldList& f) {
        f("id", id);
        f("value", value);
        f("name", name);
    }
};

using DistinctStat = DistinctValue<int>;
using DistinctEnum = DistinctValue<std::uint8_t>;

}  // namespace pelora
