/*
 * Turns a perk's stat or colour into its text or its effect by looking it up in two constant
 * tables, one of glazes and one of boosters. Card perks add to the collection save data, while
 * booster perks call the game manager. The oven, the eraser and the paint are no rows of the
 * booster table and are told apart by hand, since their calls take other arguments. The functions
 * keep no state of their own, so they can be called in any order.
 */
#include "screens/perks/gift_booster_action_mapper.h"

#include <algorithm>
#include <array>

#include "board/game_manager.h"
#include "board/state/game_configs.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"

namespace pelora::GiftBoosterActionMapper {
namespace {

struct Glaze {
    ColorType color;
    UserStatId cardStat;
    std::string_view richName;
};

// Searched by colour as well as by card stat, so both must stay unique: the first matching row
// wins.
constexpr std::array kGlazes{
    Glaze{ColorType::Brown, UserProperty::kCardBrown, "<color=#a94b31>Chocolate</color>"},
    Glaze{ColorType::Green, UserProperty::kCardGreen, "<color=#b0ce44>Matcha</color>"},
    Glaze{ColorType::Mint, UserProperty::kCardMint, "<color=#7eedb5>Mint</color>"},
    Glaze{ColorType::Pink, UserProperty::kCardPink, "<color=#ff97c8>Strawberry</color>"},
    Glaze{ColorType::Purple, UserProperty::kCardPurple, "<color=#d48cef>Lavender</color>"},
    Glaze{ColorType::Yellow, UserProperty::kCardYellow, "<color=#fddb8c>Vanilla</color>"},
};

// A booster whose use needs nothing but `useImmediately`, so that one member pointer can stand for
// it.
struct PlainBooster {
    UserStatId stat;
    void (GameManager::*use)(bool useImmediately);
};

constexpr std::array kPlainBoosters{
    PlainBooster{UserProperty::kBoosterPipingBag, &GameManager::UsePipingBagBooster},
    PlainBooster{UserProperty::kBoosterBrush, &GameManager::UseBrushBooster},
    PlainBooster{UserProperty::kBoosterHammer, &GameManager::UseHammerBooster},
    PlainBooster{UserProperty::kBoosterShovel, &GameManager::UseShovelBooster},
    PlainBooster{UserProperty::kBoosterGoldenShovel, &GameManager::UseGoldenShovelBooster},
    PlainBooster{UserProperty::kBoosterGlove, &GameManager::UseGloveBooster},
    PlainBooster{UserProperty::kBoosterPinwheel, &GameManager::UsePinwheelBooster},
    PlainBooster{UserProperty::kBoosterScissors, &GameManager::UseScissorsBooster},
    PlainBooster{UserProperty::kBoosterPalette, &GameManager::UsePaletteBooster},
    PlainBooster{UserProperty::kBoosterSpoon, &GameManager::UseSpoonBooster},
    PlainBooster{UserProperty::kBoosterFlourBag, &GameManager::UseFlourBagBooster},
};

void ReportInvalid() {
    Log::Error("Ambo - userStatId invalid");
}

// Finds the first row whose `column` equals `key`; the member pointer lets one table be searched
// by different fields. The result points into the constant table, so it stays valid. A miss is
// logged here, and callers need only test for null.
template <class Row, std::size_t N, class Key>
const Row* Lookup(const std::array<Row, N>& table, Key Row::* column, Key key) {
    const auto row = std::ranges::find(table, key, column);
    if (row != table.end()) return &*row;
    ReportInvalid();
    return nullptr;
}

// Gives no text at all for a colour without a glaze, so that no sentence breaks off before its
// colour.
std::string EndWithGlaze(std::string_view sentence, ColorType color) {
    const std::string glaze = GlazeName(color);
    return glaze.empty() ? "" : fmt::format("{} {}", sentence, glaze);
}

}  // namespace

// Does not go through `Lookup`: a stat that is no card is an ordinary answer here, not an error to
// log.
bool CheckIfCardBoosterIsSelected(UserStatId stat) {
    return std::ranges::count(kGlazes, stat, &Glaze::cardStat) > 0;
}

bool CheckIfByColorBoosterIsSelected(UserStatId stat) {
    return stat == UserProperty::kBoosterEraser || stat == UserProperty::kBoosterPaint;
}

// The text comes from the boosters' config, not from the tables here, so the oven, the eraser and
// the paint have one too.
std::string GetBoosterDescription(UserStatId stat) {
    if (const BoosterData* booster = BoostersConfig::Ins().FindBoosterById(stat)) return booster->Description;
    ReportInvalid();
    return {};
}

// For the pink card stat, 3 gives "+3 Strawberry Cards" and 1 gives "+1 Strawberry Card", with the
// number and the glaze each in a colour tag of its own.
std::string GetBoosterCardDescription(UserStatId stat, int cardAmount) {
    const Glaze* glaze = Lookup(kGlazes, &Glaze::cardStat, stat);
    if (!glaze) return {};
    return fmt::format("<color=#FFC41E>+{}</color> {} {}", cardAmount, glaze->richName,
                       cardAmount > 1 ? "Cards" : "Card");
}

std::string GetEraserBoosterColorDescription(ColorType color) {
    return EndWithGlaze("Remove any donuts containing the color", color);
}

std::string GlazeName(ColorType color) {
    const Glaze* glaze = Lookup(kGlazes, &Glaze::color, color);
    return glaze ? std::string(glaze->richName) : "";
}

std::string GetPaintBoosterColorDescription(ColorType color) {
    return EndWithGlaze("Tap a donut to change its color to", color);
}

// The eraser and the paint end in the logged error here, for they need a colour: callers must send
// them to `HandleByColorBoosterAction`, and can tell them by `CheckIfByColorBoosterIsSelected`.
void HandleUseBoosterAction(UserStatId stat, bool useImmediately) {
    if (stat == UserProperty::kBoosterOven) return GameManager::Ins().UseOvenBooster(useImmediately, false);
    if (const PlainBooster* booster = Lookup(kPlainBoosters, &PlainBooster::stat, stat)) {
        (GameManager::Ins().*booster->use)(useImmediately);
    }
}

// The amount is added as it is given, with no check of its range.
void HandleCardBoosterAction(UserStatId stat, int cardAmount) {
    if (const Glaze* glaze = Lookup(kGlazes, &Glaze::cardStat, stat)) {
        UserCollectionSaveData::Ins().AddCard(glaze->color, cardAmount);
    }
}

void HandleByColorBoosterAction(UserStatId stat, ColorType color) {
    if (stat == UserProperty::kBoosterEraser) return GameManager::Ins().UseEraserBooster(color, true);
    if (stat == UserProperty::kBoosterPaint) return GameManager::Ins().UsePaintBooster(color, true);
    ReportInvalid();
}

// A colour without a row, such as `ColorType::None`, is logged and gives `kNoId`.
UserStatId CardStatOf(ColorType color) {
    const Glaze* glaze = Lookup(kGlazes, &Glaze::color, color);
    return glaze ? glaze->cardStat : UserStatId(kNoId);
}

}  // namespace pelora::GiftBoosterActionMapper
