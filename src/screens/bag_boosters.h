#pragma once

#include <array>

#include "board/state/user_property.h"

namespace pelora {

/// A booster of which the player keeps a stock, to choose from before a run.
struct BagBooster {
    UserStatId stat;
    /// Ends the names of its buttons.
    const char* name;
    const char* caption;
    const char* icon;
};

inline constexpr std::array kBagBoosters{
    BagBooster{UserProperty::kBoosterPipingBag, "PipingBag", "Piping bag", "boosters/piping_bag"},
    BagBooster{UserProperty::kBoosterBrush, "Brush", "Brush", "boosters/brush"},
    BagBooster{UserProperty::kBoosterHammer, "Hammer", "Hammer", "boosters/hammer"},
};

inline int StockOf(UserStatId booster) {
    return static_cast<int>(UserProperty::Get(booster));
}

}  // namespace pelora
