#pragma once

#include <algorithm>
#include <vector>

#include "engine/data/random.h"

namespace pelora {

/// Draws one of the candidates, of which there must be some, each as often as its share of all the weights.
template <class T, class WeightOf>
T DrawByWeight(std::vector<T> candidates, WeightOf weightOf) {
    std::ranges::stable_sort(candidates, {}, weightOf);
    float total = 0;
    for (const T& candidate : candidates) total += std::invoke(weightOf, candidate);

    const float drawn = Random::Ins().Float(0, total);
    float sum = 0;
    for (const T& candidate : candidates) {
        sum += std::invoke(weightOf, candidate);
        if (sum > drawn) return candidate;
    }
    return candidates.at(0);
}

}  // namespace pelora
