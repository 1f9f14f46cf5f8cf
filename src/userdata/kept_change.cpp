/*
 * Works out a three-way merge of JSON values, with `ReapplyChange` calling itself through the
 * record and list helpers down to single values. An unchanged value returns `kept` before the
 * kinds are looked at.
 */
#include "userdata/kept_change.h"

#include <algorithm>

namespace pelora {
namespace {

Json MovedNumber(const Json& kept, const Json& before, const Json& after) {
    // Integers stay in 64 bits, as a double cannot hold all of them exactly. One fraction moves
    // the sum to doubles: 7 kept, 2.5 before and 4 after give 8.5.
    if (kept.GetKind() == Json::Kind::Int && before.GetKind() == Json::Kind::Int &&
        after.GetKind() == Json::Kind::Int) {
        return kept.AsInt64() + (after.AsInt64() - before.AsInt64());
    }
    return kept.AsDouble() + (after.AsDouble() - before.AsDouble());
}

Json ChangedRecord(Json kept, const Json& before, const Json& after) {
    for (const auto& [name, value] : before.Members()) {
        if (!after.Contains(name)) kept.Erase(name);
    }
    for (const auto& [name, value] : after.Members()) {
        const Json* was = before.Find(name);
        const Json* keeps = kept.Find(name);
        if (!was || !keeps) {
            // With nothing to compare against, a new or changed member is taken from `after`; an
            // unchanged one that `kept` lacks stays absent.
            if (!was || *was != value) kept[name] = value;
        } else {
            kept[name] = ReapplyChange(*keeps, *was, value);
        }
    }
    return kept;
}

Json ChangedList(Json kept, const Json& before, const Json& after) {
    for (std::size_t i = 0; i < after.Size(); ++i) {
        // `ReapplyChange` has checked that the lengths agree, so one index fits the three lists.
        kept.Items()[i] = ReapplyChange(kept.Items()[i], before.Items()[i], after.Items()[i]);
    }
    return kept;
}

}  // namespace

Json ReapplyChange(const Json& kept, const Json& before, const Json& after) {
    if (before == after) return kept;
    if (kept.IsNumber() && before.IsNumber() && after.IsNumber()) return MovedNumber(kept, before, after);
    if (kept.IsObject() && before.IsObject() && after.IsObject()) return ChangedRecord(kept, before, after);
    const bool sameLength = kept.Size() == before.Size() && before.Size() == after.Size();
    if (kept.IsArray() && before.IsArray() && after.IsArray() && sameLength) return ChangedList(kept, before, after);
    return after;
}

}  // namespace pelora
