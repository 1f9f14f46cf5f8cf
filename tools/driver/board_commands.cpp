#include "driver/board_commands.h"

#include "board/game_manager.h"
#include "board/state/currencies.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "driver/board_play.h"
#include "driver/driver.h"
#include "engine/graphics/camera.h"
#include "engine/screens/popups.h"
#include "platform/local/ads/local_ads.h"
#include "screens/gifts/pickups.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

template <class T>
T Required(std::optional<T> parsed, std::string_view what) {
    if (!parsed) throw std::invalid_argument(fmt::format("expected {}", what));
    return *std::move(parsed);
}

Cell ReadCell(Arguments& arguments) {
    return {arguments.Int(), arguments.Int()};
}

ColorType ReadColor(Arguments& arguments) {
    const std::string word = arguments.Word();
    return Required(word.size() == 1 ? ColorFromLetter(word[0]) : ParseEnum<ColorType>(word), "a colour");
}

void Drop(Driver& driver, Arguments& arguments, Json&) {
    const int slot = arguments.Int();
    BoardPlay::Drop(driver.Player(), slot, ReadCell(arguments));
}

template <class Pickup>
void TapPickup(Driver& driver, std::string_view what) {
    const Pickup* pickup = FindInScene<Pickup>();
    if (!pickup) throw std::invalid_argument(fmt::format("there is no {}", what));
    driver.Player().Tap(Camera::Main()->WorldToScreen(pickup->GetNode().Position()));
}

void Pick(Driver& driver, Arguments& arguments, Json&) {
    if (arguments.NextIsNumber()) return driver.Player().Tap(BoardPlay::CellPoint(ReadCell(arguments)));
    const std::string what = arguments.Word();
    if (what == "gift") return TapPickup<LevelUpGiftbox>(driver, what);
    if (what == "pie") return TapPickup<UIProgressPieAnim>(driver, what);
    if (what != "tray") throw std::invalid_argument("expected a cell, 'gift', 'pie', or 'tray' and a slot");
    driver.Player().Tap(BoardPlay::SlotPoint(arguments.Int()));
}

/// Lets the bot make so many moves, or as many as it can before the game wants something else of the player.
void Play(Driver& driver, Arguments& arguments, Json& answer) {
    const int wanted = arguments.Int();
    const auto boardIsOpen = [] {
        return GameManager::Ins().IsPlaying() && Popups::Ins().VisibleCount() == 0 &&
               !Service<LocalAds>().CoversScreen();
    };
    int moves = 0;
    for (; moves < wanted && boardIsOpen() && BoardPlay::DropBest(driver.Player()); ++moves) driver.Settle();
    answer["moves"] = moves;
}

void SetTray(Arguments& arguments) {
    const int slot = arguments.Int();
    const std::string shape = arguments.Word();
    if (shape == "empty") return BoardPlay::SetTraySlot(slot, {}, {});
    const std::map<std::string, PlayerDishType> shapes{{"single", PlayerDishType::Single},
                                                       {"horizontal", PlayerDishType::Horizontal},
                                                       {"vertical", PlayerDishType::Vertical}};
    if (!shapes.contains(shape)) throw std::invalid_argument("expected single, horizontal, vertical or empty");
    std::vector<DishSlots> dishes(DishCount(shapes.at(shape)));
    for (DishSlots& dish : dishes) dish = Required(DishSlots::Parse(arguments.Word()), "a dish such as PP-B--");
    arguments.End();
    BoardPlay::SetTraySlot(slot, shapes.at(shape), dishes);
}

void SetStat(Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto stats = UserProperty::AllStats();
    const auto stat = std::ranges::find(stats, name, &UserProperty::NamedStat::name);
    if (stat == stats.end()) {
        // A content pack may define stats of its own.
        if (UserData::SetStat(name, arguments.Int())) return;
        throw std::invalid_argument("no stat is called '" + name + "'");
    }
    const bool isFloat = UserProperty::Get(stat->id).Type() == StatValueType::Float;
    UserProperty::Set(stat->id,
                      isFloat ? StatValue(static_cast<float>(arguments.Number())) : StatValue(arguments.Int()));
}

void SetCards(Arguments& arguments) {
    const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(ReadColor(arguments));
    UserCollectionSaveData& collection = UserCollectionSaveData::Ins();
    const CollectionData* entry = donut ? collection.GetCollection(donut->id) : nullptr;
    if (!entry) throw std::invalid_argument("no donut has that colour");
    collection.AddCard(donut->SliceColorType, arguments.Int() - entry->amountCardUpgrade);
}

void Set(Driver&, Arguments& arguments, Json&) {
    const std::string what = arguments.Word();
    if (what == "tray") return SetTray(arguments);
    if (what == "stat") return SetStat(arguments);
    if (what == "coins") return Coin::SetValue(arguments.Number());
    if (what == "cards") return SetCards(arguments);
    if (what != "board") throw std::invalid_argument("expected board, tray, stat, coins or cards");
    const std::string dishes = arguments.Empty() ? "" : arguments.Rest();
    BoardPlay::SetBoard(Required(BoardState::Parse(dishes), "dishes such as 1,2=PP-B--"));
}

void Booster(Driver&, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    BoardPlay::StartBooster(name, arguments.Empty() ? ColorType::None : ReadColor(arguments));
}

}  // namespace

void AddBoardCommands(Driver& driver) {
    driver.Add("drop", Drop);
    driver.Add("pick", Pick);
    driver.Add("play", Play);
    driver.Add("set", Set);
    driver.Add("booster", Booster);
}

void DescribePlayer(Json& state) {
    state["board"] = BoardPlay::DescribeBoard();
    state["tray"] = BoardPlay::DescribeTray();
    for (const auto& [name, id] : UserProperty::AllStats()) {
        const StatValue value = UserProperty::Get(id);
        state["stats"][name] = value.Type() == StatValueType::Float ? Json(value.AsFloat()) : Json(value.AsInt());
    }
    state["coins"] = std::llround(Coin::Value());
}

}  // namespace pelora
