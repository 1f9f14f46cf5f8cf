/*
 * Keeps the slices of one dish in a ring of slots where `None` marks a gap, so counting `None`
 * counts the free places. Add picks its slot through GetEmptySlotNearColor, whereas Set and Take
 * work on a given slot. GetListAndIndex and Restore convert to and from the stored lists, and
 * Parse and ToString do so for text.
 */
#include "board/rules/dish_slots.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pelora {

DishSlots DishSlots::Of(std::span<const ColorType> colors) {
    DishSlots dish;
    for (const ColorType color : colors) {
        // Add throws on a full dish, so surplus colours must be stopped here.
        if (IsSliceColor(color) && !dish.IsFull()) dish.Add(color);
    }
    return dish;
}

DishSlots DishSlots::Whole(ColorType color) {
    DishSlots dish;
    dish.slots_.fill(color);
    return dish;
}

DishSlots DishSlots::Restore(std::span<const ColorType> colors, std::span<const int> slots) {
    DishSlots dish;
    for (std::size_t i = 0; i < std::min(colors.size(), slots.size()); ++i) {
        const int slot = slots[i];
        // The range is tested first because operator[] throws outside it. When two entries name
        // the same slot, the earlier one keeps it.
        const bool isFreeSlot = slot >= 0 && slot < kCount && dish[slot] == ColorType::None;
        if (isFreeSlot && IsSliceColor(colors[i])) dish.Set(slot, colors[i]);
    }
    return dish;
}

std::optional<DishSlots> DishSlots::Parse(std::string_view text) {
    if (std::ssize(text) != kCount) return std::nullopt;
    DishSlots dish;
    for (int slot = 0; slot < kCount; ++slot) {
        const std::optional<ColorType> color = ColorFromLetter(text[slot]);
        if (!color) return std::nullopt;
        dish.Set(slot, *color);
    }
    return dish;
}

std::string DishSlots::ToString() const {
    std::string text;
    std::ranges::transform(slots_, std::back_inserter(text), ColorLetter);
    return text;
}

SliceList DishSlots::GetListAndIndex() const {
    SliceList list;
    for (int slot = 0; slot < kCount; ++slot) {
        if (slots_[slot] == ColorType::None) continue;
        list.colors.push_back(slots_[slot]);
        list.slots.push_back(slot);
    }
    return list;
}

int DishSlots::Count(ColorType color) const {
    return static_cast<int>(std::ranges::count(slots_, color));
}

bool DishSlots::SharesColorWith(const DishSlots& other) const {
    // Gaps are left out, or two dishes would match merely by both having room.
    return std::ranges::any_of(slots_, [&](ColorType color) { return color != ColorType::None && other.Holds(color); });
}

std::vector<ColorType> DishSlots::Colors() const {
    return GetListAndIndex().colors;
}

std::vector<ColorType> DishSlots::DistinctColors() const {
    std::vector<ColorType> colors;
    for (const ColorType color : slots_) {
        if (color != ColorType::None && std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    }
    return colors;
}

std::vector<int> DishSlots::SlotsOf(ColorType color, int limit) const {
    std::vector<int> found;
    // A limit of zero or less gives an empty list.
    for (int slot = 0; slot < kCount && std::ssize(found) < limit; ++slot) {
        if (slots_[slot] == color) found.push_back(slot);
    }
    return found;
}

std::optional<int> DishSlots::GetEmptySlotNearColor(ColorType color) const {
    const std::vector<int> gaps = SlotsOf(ColorType::None);
    if (gaps.empty()) return std::nullopt;
    const auto beside = std::ranges::find_if(gaps, [&](int slot) {
        // Slots 0 and 5 are neighbours: in "PB----" a pink slice goes to slot 5, as slot 2 has
        // only brown beside it. Adding kCount - 1 steps back by one without a negative index at
        // slot 0.
        return slots_[(slot + 1) % kCount] == color || slots_[(slot + kCount - 1) % kCount] == color;
    });
    return beside != gaps.end() ? *beside : gaps.front();
}

int DishSlots::Add(ColorType color) {
    // value() is what throws when there is no gap.
    const int slot = GetEmptySlotNearColor(color).value();
    Set(slot, color);
    return slot;
}

ColorType DishSlots::Take(int slot) {
    // A slot that is already empty returns `None`.
    return std::exchange(slots_.at(slot), ColorType::None);
}

std::vector<ColorCount> CountColors(std::span<const DishSlots> dishes) {
    std::vector<ColorCount> counts;
    for (const DishSlots& dish : dishes) {
        for (const ColorType color : dish.Colors()) {
            auto entry = std::ranges::find(counts, color, &ColorCount::color);
            // Inserting may move the vector's storage, so `entry` must be taken anew from insert.
            // New colours go to the end, which keeps the order of first appearance.
            if (entry == counts.end()) entry = counts.insert(entry, {color, 0});
            ++entry->count;
        }
    }
    return counts;
}

}  // namespace pelora
