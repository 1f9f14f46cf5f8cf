/*
 * Builds the developer's panel and runs its cheats. Buttons with a field beside them read it at
 * the click through ReadNumber or ReadColor and hand the value to the game, the profile or the
 * collection; the others act without input. The number fields share one CheatPanel component, and
 * with it the last number read. AddTo assembles the whole sheet once, hidden, and the "Dev" button
 * switches it on and off.
 */
#include "screens/ingame/cheat_panel.h"

#include <algorithm>
#include <charconv>

#include "board/game_manager.h"
#include "board/sound_manager.h"
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/game_defines.h"
#include "board/state/user_collection_save_data.h"
#include "foundation/helpers/string_ext.h"
#include "screens/bag_boosters.h"
#include "screens/ingame/ingame_view.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "screens/settings/setting_widgets.h"
#include "screens/tasks/daily_task_manager.h"
#include "ui/theme/theme.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace theme;
// Two such cells take 940 of width and three of the plain cheats' 310 take 930, so the grids in
// the sheet come out about equally wide.
constexpr Vec2 kHalfRow{470, 84};

// The characters are taken as unsigned because std::tolower is undefined for negative values,
// which a plain char can hold. Texts of different length are unequal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

PlacedButton CheatButton(Node& parent, std::string_view name, std::string caption, std::function<void()> cheat) {
    const auto button = TextButton(parent, fmt::format("cheat{}Btn", name), std::move(caption), Flavor::Blue);
    button->onClick.Add(*button, std::move(cheat));
    return button;
}

// The click reads the field as it stands then, not as it was when the panel was built. The
// callback holds the field by reference, so the field has to live as long as the button; both sit
// in one cell.
void FieldCheat(Node& grid, std::string_view name, std::string caption, std::string hint,
                std::function<void(const InputField&)> cheat) {
    Node& cell = Box(grid);
    InputField& field =
        TextBox(cell, fmt::format("cheat{}InputField", name), std::move(hint)).Size(200, kHalfRow.y).Inside(kLeft);
    CheatButton(cell, name, std::move(caption), [&field, cheat] { cheat(field); }).Size(262, kHalfRow.y).Inside(kRight);
}

// All number fields read through the same panel, so an empty one repeats the last number of any of
// them: after 50 in Coins, a click on Pie with its field empty adds 50 pies.
void AddFieldCheats(Node& grid, CheatPanel& panel) {
    const auto number = [&](std::string_view name, std::string caption, std::function<void(int)> cheat) {
        FieldCheat(grid, name, std::move(caption), "0",
                   [&panel, cheat](const InputField& field) { cheat(panel.ReadNumber(field)); });
    };
    const auto addTo = [](UserStatId stat) { return [stat](int amount) { UserData::AddStat(stat, amount); }; };

    // Raising the score can complete a level, since the ingame view watches this stat.
    number("Score", "Score", [](int points) {
        UserData::AddStat(UserProperty::kScore, points);
        PlaySfx(SFXDefine::kBarFill);
    });
    number("Pie", "Pie", addTo(UserProperty::kPie));
    number("Coin", "Coins", [](int coins) {
        Coin::AddValue(coins, true);
        PlaySfx(SFXDefine::kCoin);
    });
    number("Skipit", "Skip tokens", addTo(UserProperty::kSkipits));
    // Sets the combo to the number, where most of its neighbours add to a stat, and reports it to
    // the daily tasks.
    number("Combo", "Combo", [](int combo) {
        UserProperty::SetCombo(combo);
        DailyTaskManager::DoDailyTaskIngameCombo(combo);
    });
    for (const BagBooster& booster : kBagBoosters) number(booster.name, booster.Caption(), addTo(booster.stat));
    for (const ColorType color : kSliceColors) {
        number(fmt::format("Card{}", ColorName(color)), fmt::format("{} cards", ColorName(color)),
               [color](int cards) { UserCollectionSaveData::Ins().AddCard(color, cards); });
    }

    // An empty field passes ColorType::None on to the booster, here and for the eraser.
    FieldCheat(grid, "Paint", "Paint", "color",
               [](const InputField& field) { GameManager::Ins().UsePaintBooster(CheatPanel::ReadColor(field), true); });
    FieldCheat(grid, "RemoveByColor", "Eraser", "color", [](const InputField& field) {
        GameManager::Ins().UseEraserBooster(CheatPanel::ReadColor(field), true);
    });
}

void AddPlainCheats(Node& grid) {
    const auto booster = [&grid](std::string_view name, std::string caption, UserStatId stat) {
        CheatButton(grid, name, std::move(caption),
                    [stat] { GiftBoosterActionMapper::HandleUseBoosterAction(stat, true); });
    };
    booster("Shovel", "Shovel", UserProperty::kBoosterShovel);
    booster("GoldenShovel", "Golden Shovel", UserProperty::kBoosterGoldenShovel);
    booster("Glove", "Glove", UserProperty::kBoosterGlove);
    booster("Pinwheel", "Pinwheel", UserProperty::kBoosterPinwheel);
    booster("Scissors", "Scissors", UserProperty::kBoosterScissors);
    booster("Palette", "Palette", UserProperty::kBoosterPalette);
    booster("Remove3", "Spoon", UserProperty::kBoosterSpoon);
    booster("SortAllColumns", "Flour Bag", UserProperty::kBoosterFlourBag);
    CheatButton(grid, "Oven", "Oven", [] { GameManager::Ins().UseOvenBooster(true, false); });
    CheatButton(grid, "NextLevel", "Next level", IngameView::CompleteLevel);

    const auto vipCaption = [] { return fmt::format("IsVip = {}", UserProperty::Vip()); };
    const auto vip =
        CheatButton(grid, "Vip", vipCaption(), [] { UserProperty::SetVip(UserProperty::Vip() == 1 ? 0 : 1); });
    // A second listener, added after the one that flips the value, so that the caption is made
    // from the new state. Added first, it would show the old one.
    vip->onClick.Add(*vip, [label = vip.label, vipCaption] { label->SetText(vipCaption()); });
}

void AddUpgradeCheat(Node& grid) {
    // The options and donutIds are filled in the same loop, so the index chosen in the box is also
    // the index of the donut's id. Whatever is added to one must be added to the other at the same
    // place.
    const auto choice = ChoiceBox(grid, "dropDownSlices");
    std::vector<int> donutIds;
    for (const DonutsData& donut : DonutsConfig::Ins().DonutsList) {
        choice->AddOption(std::string(ColorName(donut.SliceColorType)));
        donutIds.push_back(donut.id);
    }
    CheatButton(grid, "UpgradeSlice", "Upgrade slice", [choice = Handle<Dropdown>(*choice), donutIds] {
        // The id is looked up with a bounds check: a choice outside the list, as with no donuts
        // configured, throws before anything is upgraded.
        const bool upgraded = UserCollectionSaveData::Ins().CheatUpgradeLevel(donutIds.at(choice->Value()));
        Log::Info("Ambo - UPGRADE {}", upgraded ? "SUCCESS" : "FAIL");
    }).Named("btnCheatUpgradeSlice");
}

void AddNameField(Node& grid) {
    InputField& name = TextBox(grid, "inputName", "Player name");
    TextButton(grid, "changeNameBtn", "Change name", Flavor::Blue).Add<UIChangeNameButton>().inputName = name;
}

}  // namespace

void CheatPanel::AddTo(Node& content) {
    Node& sheet = Column(content, 10).Named("cheatPanelObject").Backed("ui/card").Pad(30).Inside(kTop, 0, 370).Hidden();
    AddFieldCheats(theme::Tiles(sheet, 2, kHalfRow, 8), sheet.Add<CheatPanel>());
    AddPlainCheats(theme::Tiles(sheet, 3, {310, kHalfRow.y}, 8));
    Node& rest = theme::Tiles(sheet, 2, kHalfRow, 8);
    AddUpgradeCheat(rest);
    AddNameField(rest);

    const auto open = TextButton(content, "openCheatBtn", "Dev", Flavor::Strawberry).Size(116, 84);
    // The sheet is the listener's owner and also what it switches, so each click turns the sheet's
    // own active state around.
    open.Inside(kTopLeft, 6, 276)->onClick.Add(sheet, [&sheet] { sheet.SetActive(!sheet.ActiveSelf()); });
}

int CheatPanel::ReadNumber(const InputField& field) {
    const std::string text = StringExt::RemoveSpace(field.Text());
    if (text.empty()) return cheatValue_;

    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one int: "12a" stops early, "+5" is not accepted by from_chars, and a
    // number too large for int gives an error. "-5" is read as it is. The throw comes before
    // cheatValue_ is set, so a bad text leaves the last number in place.
    if (error != std::errc() || stop != end) throw std::invalid_argument("Not a whole number: " + text);
    return cheatValue_ = number;
}

ColorType CheatPanel::ReadColor(const InputField& field) {
    const std::string text = StringExt::RemoveSpace(field.Text());
    // None is not looked for in the loop below, so its name is matched here.
    if (text.empty() || SameLetters(text, ColorName(ColorType::None))) return ColorType::None;
    for (const ColorType color : kSliceColors) {
        if (SameLetters(text, ColorName(color))) return color;
    }
    throw std::invalid_argument("Ambo - Invalid color: " + text);
}

}  // namespace pelora
