#include "driver/board_commands.h"

#include "board/boosters/booster_controller.h"
#include "board/game_manager.h"
#include "board/state/currencies.h"
#include "board/state/game_configs.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "definitions/settings/global_config.h"
#include "driver/board_play.h"
#include "driver/driver.h"
#include "driver/game_state.h"
#include "driver/way_to_board.h"
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/screens/popups.h"
#include "platform/local/ads/local_ads.h"
#include "platform/save_store.h"
#include "screens/gifts/pickups.h"
#include "userdata/local_data.h"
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

/// Fails, without touching the screen, when the player's finger would not reach the board there.
void Reach(Vec2 point, std::string_view what) {
    if (const auto obstacle = BoardPlay::Obstacle(point))
        throw std::runtime_error(fmt::format("{} is {}", what, *obstacle));
}

/// Drops by real input, and says why the game did not take the piece, if it did not.
std::optional<std::string> DropPiece(Driver& driver, int slot, Cell cell) {
    if (const auto obstacle = BoardPlay::Obstacle(BoardPlay::SlotPoint(slot))) return "the tray is " + *obstacle;
    const std::optional<std::string> refusal = BoardPlay::DropRefusal(slot, cell);
    if (BoardPlay::Drop(driver.Player(), slot, cell)) return std::nullopt;
    return refusal.value_or("the game did not take the piece");
}

void Drop(Driver& driver, Arguments& arguments, Json&) {
    const int slot = arguments.Int();
    if (const auto refusal = DropPiece(driver, slot, ReadCell(arguments))) throw std::runtime_error(*refusal);
}

/// What a tap on the board or the tray can change.
struct PickEffects {
    bool armed = false;
    std::size_t picked = 0;
    const UIProgressPieAnim* pie = nullptr;
    /// A pie's tap pays for it, and the next of a bar filled many times over may come out in the same frame.
    int pieBar = 0;
    std::size_t openingGifts = 0;

    static PickEffects Now() {
        const GameManager& game = GameManager::Ins();
        const std::vector<LevelUpGiftbox*> gifts = SceneRoot().FindAllInChildren<LevelUpGiftbox>();
        return {game.boosters->IsArmed(), game.boosters->Picked().size(), FindInScene<UIProgressPieAnim>(),
                UserProperty::Pie(), static_cast<std::size_t>(std::ranges::count_if(gifts, &LevelUpGiftbox::Opening))};
    }
    bool operator==(const PickEffects&) const = default;
};

/// Taps by real input, and fails with the reason when the tap changed nothing.
void TapBoard(Driver& driver, Vec2 point, std::string_view what, std::string_view unmoved) {
    Reach(point, what);
    const PickEffects before = PickEffects::Now();
    driver.Player().Tap(point);
    if (PickEffects::Now() != before) return;
    if (GameManager::Ins().IsMovingSlices())
        throw std::runtime_error(fmt::format("{} takes no tap while the slices move", what));
    throw std::runtime_error(fmt::format("{} {}", what, unmoved));
}

template <class Pickup>
void TapPickup(Driver& driver, std::string_view what) {
    const Pickup* pickup = FindInScene<Pickup>();
    if (!pickup) throw std::invalid_argument(fmt::format("there is no {}", what));
    TapBoard(driver, Camera::Main()->WorldToScreen(pickup->GetNode().Position()), fmt::format("the {}", what),
             "takes no tap");
}

/// The first box in sight: one that is open waits only for its popup.
void TapGift(Driver& driver) {
    const Handle<GameManager> game = GameManager::TryIns();
    for (const MapGridObject* cell : game ? game->PlayerGrid().Tiles() : MapCells{}) {
        if (const LevelUpGiftbox* box = BoardPlay::ShownGift(*cell))
            return TapBoard(driver, Camera::Main()->WorldToScreen(box->GetNode().Position()), "the gift box",
                            "takes no tap");
    }
    throw std::invalid_argument("there is no gift box");
}

std::string_view TargetRefusal() {
    return GameManager::Ins().boosters->IsArmed() ? "is not a target of the booster" : "takes no tap: no booster waits";
}

void Pick(Driver& driver, Arguments& arguments, Json&) {
    if (arguments.NextIsNumber()) {
        const Cell cell = ReadCell(arguments);
        const std::string what = fmt::format("cell {},{}", cell.x, cell.y);
        return TapBoard(driver, BoardPlay::CellPoint(cell), what, TargetRefusal());
    }
    const std::string what = arguments.Word();
    if (what == "gift") return TapGift(driver);
    if (what == "pie") return TapPickup<UIProgressPieAnim>(driver, what);
    if (what != "tray") throw std::invalid_argument("expected a cell, 'gift', 'pie', or 'tray' and a slot");
    const int slot = arguments.Int();
    TapBoard(driver, BoardPlay::SlotPoint(slot), fmt::format("tray slot {}", slot), TargetRefusal());
}

/// Why the bot cannot make a move now, if it cannot; otherwise it makes one.
std::optional<std::string> BotMove(Driver& driver) {
    const Handle<GameManager> game = GameManager::TryIns();
    if (!game || !game->IsPlaying()) return "no board is being played";
    if (Service<LocalAds>().CoversScreen()) return "an ad covers the screen";
    if (game->boosters->IsArmed()) return "a booster waits for its target";
    if (const std::vector<PopupWindow*> popups = Popups::Ins().Visible(); !popups.empty())
        return "the board is covered by " + popups.back()->Name();
    const std::optional<BoardPlay::Placement> best = BoardPlay::BestPlacement();
    if (!best) return NoPlacement().value_or("no piece fits the board");
    return DropPiece(driver, best->slot, best->cell);
}

/// Lets the bot make so many moves, or as many as it can before the game wants something else of the player, each
/// played to its end, or the last left moving. Fails when it can make none.
void Play(Driver& driver, Arguments& arguments, Json& answer) {
    const int wanted = arguments.Int();
    const bool unsettled = !arguments.Empty();
    if (unsettled && arguments.Word() != "unsettled") throw std::invalid_argument("expected 'unsettled' or nothing");
    int moves = 0;
    for (; moves < wanted; ++moves) {
        const std::optional<std::string> stop = BotMove(driver);
        if (stop && moves == 0) throw std::runtime_error(*stop);
        if (stop) break;
        if (!unsettled || moves + 1 < wanted) driver.Settle();
    }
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

/// As the player earns or spends them, so that the cloud hears of it and a connected start keeps them.
void SetCoins(Arguments& arguments) {
    const double coins = arguments.Number();
    arguments.End();
    Coin::AddValue(coins - Coin::Value(), true);
}

/// As an edit of the save file would: the stored board's boosters under way become this JSON text, for the next start
/// to read. The game in play keeps what it holds, so that a `crash` starts from the edit.
void SetNotes(Arguments& arguments) {
    const Json notes = Json::Parse(arguments.Rest());
    const std::string entry = LocalData::EncodeString(ShortClassName(typeid(UserBoardSaveData)));
    const std::string& password = GlobalConfig::Ins().savePassword;
    Json stored = Json::Parse(Service<SaveStore>().Load(entry, password));
    stored["boostersUnderway"] = notes;
    Service<SaveStore>().Save(entry, stored.Dump(), password);
}

void Set(Driver& driver, Arguments& arguments, Json&) {
    AwaitBoot(driver);
    const std::string what = arguments.Word();
    if (what == "tray") return SetTray(arguments);
    if (what == "notes") return SetNotes(arguments);
    if (what == "board") {
        const std::string dishes = arguments.Empty() ? "" : arguments.Rest();
        return BoardPlay::SetBoard(Required(BoardState::Parse(dishes), "dishes such as 1,2=PP-B--"));
    }
    // Kept at once, as the player's own grants are, beside a turn that the board holds.
    const SaveAtOnce together;
    if (what == "stat") return SetStat(arguments);
    if (what == "coins") return SetCoins(arguments);
    if (what == "cards") return SetCards(arguments);
    throw std::invalid_argument("expected board, tray, notes, stat, coins or cards");
}

// As a gift gives it: whatever covers the board, the booster is the player's, and waits for the board if need be.
void Booster(Driver&, Arguments& arguments, Json& answer) {
    const std::string name = arguments.Word();
    const SaveAtOnce together;
    if (auto why = BoardPlay::StartBooster(name, arguments.Empty() ? ColorType::None : ReadColor(arguments)))
        answer["waits"] = std::move(*why);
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
    DescribeKept(state);
    // What the player set: a volume is on while its switch is and its slider is off the silent end.
    const auto heard = [](bool on, float volume) { return on && volume > Mixer::kSilent; };
    state["settings"] = Json::Object({{"music", heard(UserData::MusicOn(), UserProperty::MusicVolume())},
                                      {"sound", heard(UserData::SfxOn(), UserProperty::SFXVolume())},
                                      {"vibration", UserData::HapticOn()}});
    for (const ColorType color : kSliceColors) {
        const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(color);
        const CollectionData* entry = donut ? UserCollectionSaveData::Ins().GetCollection(donut->id) : nullptr;
        if (entry) {
            state["donuts"][ColorName(color)] =
                Json::Object({{"level", entry->currentLevel}, {"cards", entry->amountCardUpgrade}});
        }
    }
}

void DescribeKept(Json& state) {
    for (const auto& [name, id] : UserProperty::AllStats()) {
        const StatValue value = UserProperty::Get(id);
        state["stats"][name] = value.Type() == StatValueType::Float ? Json(value.AsFloat()) : Json(value.AsInt());
    }
    state["coins"] = std::llround(Coin::Value());
    state["stored"] = BoardPlay::DescribeStoredRun();
    // A level reached at or past it is the map completed; past the last map there is none.
    const MapsConfig* maps = MapsConfig::TryIns();
    const LevelsData* last = maps ? maps->GetLastLevelOfMap(UserProperty::CurrentMapIndex()) : nullptr;
    state["lastLevel"] = last ? Json(last->Level) : Json();
}

}  // namespace pelora
