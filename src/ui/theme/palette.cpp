/*
 * Looks up what belongs to a flavor, the suffix of its pictures and its edge color, in one table
 * indexed by the enum's value.
 */
#include "ui/theme/palette.h"

#include <array>

#include <fmt/format.h>

namespace pelora::theme {
namespace {

struct Glaze {
    std::string_view name;
    Color edge;
};

/// In the order of `Flavor`.
constexpr std::array<Glaze, 5> kGlazes{{
    {"green", Color::Hex(0x236B33)},
    {"strawberry", Color::Hex(0x962752)},
    {"gold", Color::Hex(0x96560F)},
    {"blue", Color::Hex(0x1C5596)},
    {"cream", Color::Hex(0x8A5430)},
}};

}  // namespace

std::string Flavored(std::string_view picture, Flavor flavor) {
    // `at` throws for a flavor that has no row, so a new one needs its row here too.
    return fmt::format("{}_{}", picture, kGlazes.at(static_cast<size_t>(flavor)).name);
}

Color EdgeOf(Flavor flavor) {
    return kGlazes.at(static_cast<size_t>(flavor)).edge;
}

}  // namespace pelora::theme
