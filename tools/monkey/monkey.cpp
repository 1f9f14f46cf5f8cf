/*
 * Plays random rounds until the asked span of game time has passed: a burst of weighted moves, a
 * playable check, an audit of granted boosters and, half the time, a jump to an arranged state.
 * The moves read the scene directly but change it only by text commands through game_. Two flags
 * outlive a move: holding_ says that a lift or hold still needs its release, and loaded_ that this
 * launch's state may be read for the audit.
 */
#include "monkey/monkey.h"

#include "board/game_manager.h"
#include "board/rules/dealing.h"
#include "board/state/game_configs.h"
#include "board/state/user_property.h"
#include "core/boot/boot_loader.h"
#include "driver/board_play.h"
#include "driver/playable.h"
#include "driver/way_to_board.h"
#include "engine/data/calendar.h"
#include "engine/graphics/display.h"
#include "engine/screens/popups.h"
#include "engine/ui/button.h"
#include "platform/local/ads/local_ads.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr int kMostMovesInBurst = 40;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr std::string_view kColors = "PBGUYM";
constexpr std::array kBoosters{"PipingBag", "Brush",    "Hammer",  "Shovel", "GoldenShovel", "Glove",
                               "Pinwheel",  "Scissors", "Palette", "Spoon",  "FlourBag",     "Oven",
                               "Shuffle",   "X2",       "Paint",   "Eraser"};
constexpr std::array kBagBoosters{"PipingBag", "Brush", "Hammer"};

bool BootIsOver() {
    const Handle<BootLoader> loader = BootLoader::Ins();
    return loader && !loader->Booting();
}

// Moves ask this before they call GameManager::Ins(), as the manager may be absent.
bool BoardIsPlayed() {
    const Handle<GameManager> game = GameManager::TryIns();
    return game && game->IsPlaying();
}

/// Nothing lies over the board, though slices may be moving.
bool BoardIsOpen() {
    return BoardAcceptsDrop() && !Service<LocalAds>().CoversScreen();
}

std::string DropCommand(std::string_view verb, BoardPlay::Placement placement) {
    return fmt::format("{} {} {} {}", verb, placement.slot, placement.cell.x, placement.cell.y);
}

/// By name where that is enough to find the node.
std::string TapCommand(Node& node, Vec2 point) {
    // Several nodes may share a name. When the name leads to another node, the tap goes by whole
    // pixels instead.
    if (&FindTapTarget(node.Name()) == &node) return "tap " + node.Name();
    const Vec2 pixel = Display::Ins().ScreenToPixel(point);
    return fmt::format("tap {:.0f} {:.0f}", pixel.x, pixel.y);
}

}  // namespace

void Monkey::Play(double seconds) {
    // One run in three skips both steps, so its first burst meets a game that was only just
    // launched.
    if (!OneIn(3)) {
        game_.Do("start");
        JumpToLevel();
    }
    while (game_.Seconds() < seconds) {
        Burst();
        game_.Do("playable");
        AuditGrants();
        if (OneIn(2)) Arrange();
    }
    // A last quit and launch let the audit look for the final round's grants in a fresh game too.
    EndLaunch(false);
    game_.Do("playable");
    AuditGrants();
}

void Monkey::AuditGrants() {
    game_.Do("settle");
    loaded_ = true;
    // The game stands still under a full-screen ad, where a booster may be at work, and a turn whose effect has come to
    // rest is stored at the next frame.
    const bool atRest = !Service<LocalAds>().CoversScreen() && !LocalData::TurnHeld();
    Expect(grants_.Look(GrantsShown::Read(game_.Look()), atRest));
}

void Monkey::EndLaunch(bool crash) {
    loaded_ = loaded_ || BootIsOver();
    // The state is read before the world is torn down. A launch that ends in mid-boot passes
    // nullopt, because it has no loaded run to compare.
    Expect(grants_.End(loaded_ ? std::optional(GrantsShown::Read(game_.Look())) : std::nullopt));
    crash ? game_.Crash() : game_.Restart();
    loaded_ = false;
}

void Monkey::Expect(const std::optional<GrantFault>& fault) {
    if (fault) game_.Fail(fault->message, fault->check);
}

void Monkey::Burst() {
    for (int moves = random_.Int(1, kMostMovesInBurst); moves > 0; --moves) {
        MakeMove();
        if (OneIn(2)) WaitUpTo(30);
    }
    // Without this, a piece still held would carry over into the playable check and the audit.
    Release();
}

void Monkey::MakeMove() {
    struct Move {
        void (Monkey::*make)();
        /// How often it is chosen on an open board, and anywhere else.
        int onBoard;
        int elsewhere;
    };
    constexpr Move kMoves[] = {
        {&Monkey::DropWell, 60, 2},    {&Monkey::DropAnywhere, 10, 2}, {&Monkey::LiftOrRelease, 8, 4},
        {&Monkey::Pick, 8, 25},        {&Monkey::TapButton, 10, 70},   {&Monkey::TapAnywhere, 6, 10},
        {&Monkey::DragAnywhere, 4, 6}, {&Monkey::UseBooster, 12, 3},   {&Monkey::UseBag, 6, 0},
        {&Monkey::TakeGift, 16, 6},    {&Monkey::GoHome, 3, 1},        {&Monkey::GoOn, 0, 20},
        {&Monkey::Pause, 2, 3},        {&Monkey::ChangeDay, 2, 2},     {&Monkey::Relaunch, 1, 2},
        {&Monkey::Wait, 10, 25}};

    // A boot that has ended once has loaded the run, even when the loader boots again.
    loaded_ = loaded_ || BootIsOver();
    const auto weight = BoardIsOpen() ? &Move::onBoard : &Move::elsewhere;
    int total = 0;
    for (const Move& move : kMoves) total += move.*weight;
    int draw = random_.Int(0, total);
    for (const Move& move : kMoves) {
        // The draw starts between 0 and total - 1 and loses each weight in turn until it falls
        // below zero. On an open board the weights add up to 158, and a draw of 65 becomes 5 after
        // DropWell and -5 after DropAnywhere, which is then made. A weight of 0 can never turn it
        // negative.
        draw -= move.*weight;
        if (draw < 0) return (this->*move.make)();
    }
}

void Monkey::Arrange() {
    game_.Do("settle");
    if (AllMapsCleared()) return game_.Do("set stat CurrentMapIndex 0");
    if (!BoardIsOpen()) return;
    // Int leaves out its upper bound, so the draw is 0 to 8 and the default stands for 8 alone.
    switch (random_.Int(0, 9)) {
        case 0: return JumpToLevel();
        case 1:
        case 2: return CrowdBoard();
        case 3:
        case 4: return game_.Do(fmt::format("set stat Score {}", UserProperty::MaxScore() - 1));
        case 5: return game_.Do(fmt::format("set stat Pie {}", UserProperty::MaxPie() - random_.Int(0, 2)));
        case 6: return game_.Do(fmt::format("set coins {}", AnyOf(std::array{0, 99, 750, 5000})));
        case 7: return EmptyBoard();
        default: return game_.Do(fmt::format("set stat Booster{} {}", AnyOf(kBagBoosters), random_.Int(0, 3)));
    }
}

void Monkey::JumpToLevel() {
    const MapsData& map = AnyOf(MapsConfig::Ins().Maps);
    const int last = map.Levels.back().Level - 1;
    game_.Do(fmt::format("set stat CurrentMapIndex {}", map.Index));
    game_.Do("set stat LevelCheckPoint 1");
    // With a last of 19, one jump in three goes to 19 and the others to 2 through 18, as the upper
    // bound is left out.
    game_.Do(fmt::format("set stat Level {}", OneIn(3) ? last : random_.Int(2, last)));
}

void Monkey::CrowdBoard() {
    std::vector<Cell> cells = GridShape().Cells();
    random_.Shuffle(cells);
    cells.resize(cells.size() - random_.Int(1, 5));
    std::string command = "set board";
    for (const Cell cell : cells) command += fmt::format(" {},{}={}", cell.x, cell.y, AnyDish());
    game_.Do(command);
    // Play would have ended the run on a board where nothing fits.
    if (BoardPlay::Placements().empty()) game_.Do(fmt::format("set tray {} single {}", OneIn(2) ? 0 : 2, AnyDish()));
}

/// A granted booster that has no dish to act on waits for one.
void Monkey::EmptyBoard() {
    game_.Do("set board");
    if (OneIn(2)) UseBooster();
}

void Monkey::DropWell() {
    if (!BoardIsPlayed()) return;
    if (GameManager::Ins().IsBusy() && !OneIn(4)) game_.Do("settle");
    // The settle may have ended play, so the board is asked about again before a placement is
    // sought.
    if (!BoardIsPlayed()) return;
    const std::optional<BoardPlay::Placement> best = BoardPlay::BestPlacement();
    best ? void(game_.Try(DropCommand("drop", *best))) : TakeGift();
}

void Monkey::DropAnywhere() {
    if (BoardIsPlayed()) game_.Try(DropCommand("drop", {random_.Int(0, kTraySlots), AnyCell()}));
}

void Monkey::LiftOrRelease() {
    if (holding_) return Release();
    // The flag takes the answer of Try, so a refused lift leaves nothing to release.
    if (BoardIsPlayed()) holding_ = game_.Try(DropCommand("lift", {random_.Int(0, kTraySlots), AnyCell()}));
}

void Monkey::Pick() {
    if (!BoardIsPlayed()) return;
    if (OneIn(4)) return void(game_.Try(fmt::format("pick tray {}", random_.Int(0, kTraySlots))));
    const std::vector<Cell> dishes = Snapshot(GameManager::Ins().Grid()).DishCells();
    // The test for an empty list comes first, since AnyOf cannot draw from one. With dishes on the
    // board, three in four of these picks aim at one.
    const Cell cell = dishes.empty() || OneIn(4) ? AnyCell() : AnyOf(dishes);
    game_.Try(fmt::format("pick {} {}", cell.x, cell.y));
}

void Monkey::TapButton() {
    std::vector<Button*> buttons = Button::AllActive();
    random_.Shuffle(buttons);
    for (const Button* button : buttons) {
        const TapSpot spot = FindTapSpot(button->GetNode());
        if (!spot) continue;
        if (!holding_ && OneIn(12)) return void(holding_ = game_.Try("hold " + button->GetNode().Name()));

        // Made before the first tap, because the button may be gone when the same command is sent
        // again.
        const std::string tap = TapCommand(button->GetNode(), spot.point);
        game_.Try(tap);
        if (OneIn(6)) game_.Try(tap);
        return;
    }
}

void Monkey::TapAnywhere() {
    game_.Do("tap " + AnyPoint());
}

void Monkey::DragAnywhere() {
    // Drawn in its own statement, because C++ leaves the order in which arguments are evaluated
    // open, and one seed should give one drag.
    const std::string from = AnyPoint();
    game_.Do(fmt::format("drag {} {}", from, AnyPoint()));
}

void Monkey::UseBooster() {
    if (!game_.Try(AnyBooster()) || !OneIn(3)) return;
    // Another, granted while this one is armed or at work, waits for it.
    WaitUpTo(30);
    if (OneIn(2)) Pick();
    game_.Try(AnyBooster());
}

void Monkey::UseBag() {
    if (!game_.Try("tap boosterBagBtn")) return;
    WaitUpTo(20);
    TapButton();
}

void Monkey::TakeGift() {
    // On an open board something must be picked first, and the gift is tried only if the pie is
    // refused. Elsewhere perk buttons may already be showing, so the picks are skipped.
    if (BoardIsOpen() && !game_.Try("pick pie") && !game_.Try("pick gift")) return;
    if (OneIn(4)) return;
    game_.Do("settle");
    // The number is 1 to 3. If button 3 is refused, say, the first is tried before the move gives
    // up.
    if (!game_.Try(fmt::format("tap perkBtn{}", random_.Int(1, 4))) && !game_.Try("tap perkBtn1")) return;
    WaitUpTo(40);
    if (!game_.Try("tap claimBtn") && game_.Try("tap claimAdsBtn")) {
        game_.Do("settle");
        game_.Try("tap adCloseBtn");
    }
}

void Monkey::GoHome() {
    if (!game_.Try("tap settingsBtn")) return;
    WaitUpTo(45);
    game_.Try("tap homeBtn");
}

void Monkey::GoOn() {
    if (const Button* wayOn = FindWayOn()) game_.Try("tap " + wayOn->GetNode().Name());
}

void Monkey::Pause() {
    game_.Do("pause");
    WaitUpTo(30);
    if (OneIn(3)) ChangeDay();
    // A relaunch takes the place of the resume, as the paused game is then discarded.
    OneIn(8) ? Relaunch() : game_.Do("resume");
}

void Monkey::ChangeDay() {
    const DateTime now = Calendar::Ins().Now();
    // At 09:00, 86400 - 32400 leaves 54000 seconds, so the first two jumps are 53998 and 54000.
    // Cutting the fraction off the elapsed time rounds the remainder up, so the second jump
    // reaches midnight. In the last second of a day, max keeps the first from going negative.
    const int untilMidnight = kSecondsPerDay - static_cast<int>((now - now.Date()).TotalSeconds());
    const std::array jumps{std::max(untilMidnight - 2, 0), untilMidnight, 3600, kSecondsPerDay, 9 * kSecondsPerDay};
    game_.Do(fmt::format("skip {}", AnyOf(jumps)));
}

void Monkey::Relaunch() {
    EndLaunch(OneIn(2));
    // The hold ended with the old game; a flag left set would send a release to the new one.
    holding_ = false;
    WaitUpTo(90);
}

void Monkey::Wait() {
    OneIn(2) ? WaitUpTo(90) : game_.Do("settle");
}

void Monkey::WaitUpTo(int frames) {
    game_.Do(fmt::format("wait {:.2f}", random_.Int(1, frames + 1) * Driver::kFrame));
}

void Monkey::Release() {
    if (std::exchange(holding_, false)) game_.Do("release");
}

std::string Monkey::AnyBooster() {
    const std::string_view name = AnyOf(kBoosters);
    const bool takesColor = name == "Paint" || name == "Eraser";
    return takesColor ? fmt::format("booster {} {}", name, AnyOf(kColors)) : fmt::format("booster {}", name);
}

Cell Monkey::AnyCell() {
    return Cell(AnyOf(GridShape().Cells()));
}

std::string Monkey::AnyPoint() {
    const Vec2i window = DriverOptions().size;
    const int x = random_.Int(0, window.x);
    return fmt::format("{} {}", x, random_.Int(0, window.y));
}

std::string Monkey::AnyDish() {
    // One to three letters of one colour, and half the time two more from a second draw: PPP and
    // BB give PPPBB-. At most five places are filled, so the padding to six never cuts a letter
    // and leaves at least one dash.
    std::string dish(random_.Int(1, 4), AnyOf(kColors));
    if (OneIn(2)) dish.append(2, AnyOf(kColors));
    dish.resize(6, '-');
    return dish;
}

}  // namespace pelora
