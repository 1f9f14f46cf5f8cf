#pragma once

#include <array>
#include <string>

#include "board/state/game_configs.h"
#include "board/state/user_property.h"

namespace pelora {

/// A booster of which the player keeps a stock, to choose from before a run.
struct BagBooster {
    UserStatId stat;
    /// Ends the names of its buttons.
    const char* name;
    const char* icon;

    /// What the player reads: the name that the use popup and the perks show too.
    std::string Caption() const {
        const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(stat);
        return booster ? booster->BoosterName : name;
    }
};

inline constexpr std::array kBagBoosters{
    BagBooster{UserProperty::kBoosterPipingBag, "PipingBag", "boosters/piping_bag"},
    BagBooster{UserProperty::kBoosterBrush, "Brush", "boosters/brush"},
    BagBooster{UserProperty::kBoosterHammer, "Hammer", "boosters/hammer"},
};

inline int StockOf(UserStatId booster) {
    return static_cast<int>(UserProperty::Get(booster));
}

}  // namespace pelora
