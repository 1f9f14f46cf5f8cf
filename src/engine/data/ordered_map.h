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

}  // namespace pelora
