/*
 * Draws record ids at random, with the upper bound exclusive, and stores the fields that records
 * share.
 */
#include "definitions/records/base_data.h"

#include <limits>

#include "engine/data/random.h"

namespace pelora {

int NewRecordId() {
    return Random::Ins().Int(0, std::numeric_limits<int>::max());
}

void BaseData::Fields(FieldList& f) {
    f("id", id);
    f("name", name);
}

}  // namespace pelora
