#pragma once

#include <any>
#include <vector>

namespace pelora {

/// What a popup or drawer is handed before it appears. Pass texts as `std::string`, and read with `std::any_cast`.
using ScreenParams = std::vector<std::any>;

}  // namespace pelora
