/*
 * Builds a fixed list of made-up player names by pairing a mood with a thing, and picks from it at
 * random. The same index gives the same name, so the list is identical in every world.
 */
#include "social/leaderboards/fake_name.h"

#include <numeric>

#include <fmt/format.h>

#include "foundation/helpers/list_ext.h"

namespace pelora::FakeName {
namespace {

constexpr std::size_t kNameCount = 1137;

constexpr std::string_view kMoods[] = {"Sunny",  "Jolly",  "Cosy",   "Merry",  "Lucky",  "Sleepy", "Bouncy", "Toasty",
                                       "Minty",  "Fluffy", "Happy",  "Clever", "Gentle", "Brave",  "Tiny",   "Golden",
                                       "Dapper", "Peppy",  "Breezy", "Snug",   "Zesty",  "Maple",  "Cocoa",  "Velvet",
                                       "Dizzy",  "Cheery", "Nimble", "Mellow", "Frosty", "Plucky", "Starry", "Dreamy",
                                       "Sugary", "Swift",  "Chirpy", "Rosy",   "Wobbly"};

constexpr std::string_view kThings[] = {
    "Muffin",  "Otter", "Waffle", "Panda",   "Biscuit", "Robin", "Pretzel", "Koala",   "Crumpet", "Badger", "Toffee",
    "Penguin", "Bagel", "Fox",    "Pudding", "Llama",   "Scone", "Puffin",  "Mango",   "Bunny",   "Teapot", "Walrus",
    "Cupcake", "Owl",   "Peach",  "Dolphin", "Noodle",  "Gecko", "Acorn",   "Hamster", "Pancake"};

// With no common divisor, stepping through both lists together meets every pair once.
static_assert(std::gcd(std::size(kMoods), std::size(kThings)) == 1);
// 37 moods and 31 things make 1,147 pairs, enough for 1,137 names without a repeated pair. Adding
// or removing a word can break either check.
static_assert(std::size(kMoods) * std::size(kThings) >= kNameCount);

/// Spelled in the several ways that players would.
std::string NameAt(std::size_t index) {
    const std::string_view mood = kMoods[index % std::size(kMoods)];
    const std::string_view thing = kThings[index % std::size(kThings)];
    // Index 41 picks Lucky and Toffee, and 41 % 5 is 1, so the name is LuckyToffee43. The number
    // runs from 2 to 98, and the last two of the five cases share the spaced form.
    switch (index % 5) {
        case 0: return fmt::format("{}{}", mood, thing);
        case 1: return fmt::format("{}{}{}", mood, thing, index % 97 + 2);
        case 2: return fmt::format("{}_{}", mood, thing);
        default: return fmt::format("{} {}", mood, thing);
    }
}

struct Names : PerWorld<Names> {
    Names() {
        for (std::size_t index = 0; index < kNameCount; ++index) list.push_back(NameAt(index));
        // The first name, SunnyMuffin, goes in again as the last entry.
        list.push_back(NameAt(0));
    }

    std::vector<std::string> list;
};

}  // namespace

const std::vector<std::string>& nameList() {
    return Names::Ins().list;
}

std::string RandomName() {
    return ListExt::Random(nameList());
}

}  // namespace pelora::FakeName
