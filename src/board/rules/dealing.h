#pragma once

#include <span>
#include <vector>

#include "board/rules/dish_slots.h"
#include "board/rules/placement.h"
#include "board/rules/random_below.h"

namespace pelora {

inline constexpr int kTraySlots = 3;

/// The shape of a new piece. From level 2 the middle slot gets any shape with equal chance; all else is single.
PlayerDishType RandomPieceType(int level, int traySlot, const RandomBelow& random);

/// The slices of a new dish: up to three in two colours, and from level 5 up to four in three colours.
/// Each colour is drawn by shuffling `unlocked` in place, so one may come up twice. `unlocked` must not be empty.
DishSlots RandomDish(int level, std::span<ColorType> unlocked, const RandomBelow& random);

/// The colours that this much progress earns: three at level 1, five once it has 100 points, all six from level 2.
/// They replace the stored list `unlocked` only when they are more, so colours are never taken away.
std::vector<ColorType> EarnedColors(int level, int score, std::span<const ColorType> unlocked);

/// Appends pink and mint once level 1 has 100 points. Returns whether the list changed.
bool UnlockColorsForScore(std::vector<ColorType>& unlocked, int level, int score);
/// Appends purple from level 2. Returns whether the list changed.
bool UnlockColorsForLevel(std::vector<ColorType>& unlocked, int level);

}  // namespace pelora
