#pragma once

#include <concepts>
#include <functional>

#include "foundation/helpers/list_ext.h"

/// Operations on maps of any kind. The maps they make keep insertion order.
namespace pelora::DictionaryExt {

/// The value under the key, made and stored first when it is missing. The creator takes the key or nothing.
template <class Map, class Creator>
typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& k, Creator creator) {
    if (!map.contains(k)) {
        if constexpr (std::invocable<Creator&>) {
            map.insert_or_assign(k, creator());
        } else {
            map.insert_or_assign(k, creator(k));
        }
    }
    return map.at(k);
}

template <class Map>
typename Map::mapped_type& GetOrCreate(Map& map, const typename Map::key_type& k) {
    return map[k];
}

/// The entries whose key satisfies the predicate.
template <class Map, class Predicate>
Map Filter(const Map& map, Predicate predicate) {
    Map kept;
    for (const auto& entry : map) {
        if (std::invoke(predicate, entry.first)) kept.insert(entry);
    }
    return kept;
}

/// Of two keys that convert to the same one, the later wins.
template <class Map, class KeyConverter, class ValueConverter>
auto Convert(const Map& map, KeyConverter keyConverter, ValueConverter valueConverter) {
    return ListExt::ToMap(
        map, [&](const auto& entry) { return std::invoke(keyConverter, entry.first); },
        [&](const auto& entry) { return std::invoke(valueConverter, entry.second); });
}

template <class Map, class Converter>
auto ConvertValue(const Map& map, Converter converter) {
    return Convert(map, std::identity{}, converter);
}

}  // namespace pelora::DictionaryExt
