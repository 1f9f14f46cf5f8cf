#pragma once

#include <functional>

namespace pelora {

/// The rules' only source of chance: returns a uniform integer from 0 up to, but not including, `bound`.
using RandomBelow = std::function<int(int bound)>;

}  // namespace pelora
