#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/color_type.h"

namespace pelora {

/// A dish as the save record keeps it: the colour and the slot of each slice, in slot order.
struct SliceList {
    std::vector<ColorType> colors;
    std::vector<int> slots;
};

/// What one dish holds: a ring of six slots, each with a slice's colour or `None`.
/// Slices never shift: one that leaves makes a gap, and one that arrives takes a gap beside its own colour if it can.
class DishSlots {
public:
    static constexpr int kCount = 6;

    /// The colours added one after the other, as many as fit.
    static DishSlots Of(std::span<const ColorType> colors);
    /// A whole donut.
    static DishSlots Whole(ColorType color);
    /// A stored dish. An entry without a partner, a real colour or a free slot of its own is left out.
    static DishSlots Restore(std::span<const ColorType> colors, std::span<const int> slots);
    /// Reads the text form, one `ColorLetter` a slot: "PP-B--".
    static std::optional<DishSlots> Parse(std::string_view text);

    std::string ToString() const;
    SliceList GetListAndIndex() const;

    ColorType operator[](int slot) const { return slots_.at(slot); }
    bool operator==(const DishSlots&) const = default;

    bool IsEmpty() const { return GetAmountEmptySlot() == kCount; }
    bool IsFull() const { return GetAmountEmptySlot() == 0; }
    /// Six slices of one colour.
    bool IsDone() const { return IsFull() && IsSingleColored(); }
    /// Neither done nor empty: only such a dish trades slices, and only such a dish can be painted or completed.
    bool IsInPlay() const { return !IsDone() && !IsEmpty(); }
    bool IsSingleColored() const { return DistinctColors().size() == 1; }

    int GetAmountEmptySlot() const { return Count(ColorType::None); }
    int Count(ColorType color) const;
    bool Holds(ColorType color) const { return Count(color) > 0; }
    bool SharesColorWith(const DishSlots& other) const;

    /// The colour of each slice, in slot order.
    std::vector<ColorType> Colors() const;
    /// The same without repeats.
    std::vector<ColorType> DistinctColors() const;
    /// The slots of the first `limit` slices of a colour. These are the ones that leave first.
    std::vector<int> SlotsOf(ColorType color, int limit = kCount) const;

    /// The first empty slot beside a slice of the colour, else the first empty slot. None when the dish is full.
    std::optional<int> GetEmptySlotNearColor(ColorType color) const;

    /// Puts a slice into `GetEmptySlotNearColor` and returns that slot. Throws when the dish is full.
    int Add(ColorType color);
    /// Empties a slot and returns what it held.
    ColorType Take(int slot);
    void Set(int slot, ColorType color) { slots_.at(slot) = color; }

private:
    std::array<ColorType, kCount> slots_{};
};

/// How many slices of one colour there are in some group of dishes.
struct ColorCount {
    ColorType color;
    int count;
};

/// The colours of the dishes with their slice counts, in order of first appearance.
std::vector<ColorCount> CountColors(std::span<const DishSlots> dishes);

}  // namespace pelora
