#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <tsl/ordered_map.h>

namespace pelora {

/// A hash map that is walked in the order of insertion. Walking yields constant pairs: to change a value in a loop,
/// use `it.value()`. Inserting leaves references to the values valid; erasing does not.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The value under a key, or null.
template <class Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
    return map.contains(key) ? &map.at(key) : nullptr;
}

/// Removes the entries that satisfy the predicate, and keeps the order of the rest.
template <class Key, class Value, class Predicate>
void EraseIf(OrderedMap<Key, Value>& map, Predicate predicate) {
    for (auto entry = map.begin(); entry != map.end();) entry = predicate(*entry) ? map.erase(entry) : std::next(entry);
}

}  // namespace pelora
