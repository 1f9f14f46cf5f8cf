#pragma once

#include <algorithm>

#include "foundation/helpers/list_ext.h"

/// Operations on sequences of fixed length.
namespace pelora::ArrayExt {

using ListExt::Element;
using ListExt::Find;
using ListExt::FindAll;
using ListExt::MinBy;

/// -1 when absent.
template <class R>
int IndexOf(const R& array, const Element<R>& t) {
    return ListExt::IndexOf(array, [&](const auto& element) { return element == t; });
}

template <class R>
bool Contains(const R& array, const Element<R>& t) {
    return IndexOf(array, t) >= 0;
}

template <class R>
void Fill(R& array, const Element<R>& t) {
    std::ranges::fill(array, t);
}

/// An element other than `except`, though an only element is returned whatever it is.
template <class R>
Element<R> Random(const R& array, const Element<R>& except) {
    if (std::ranges::size(array) == 1) return *std::ranges::begin(array);
    return ListExt::Random(array, std::vector<Element<R>>{except});
}

}  // namespace pelora::ArrayExt
