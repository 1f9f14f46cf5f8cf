#include "driver/commands.h"

#include <cmath>
#include <csignal>
#include <fstream>

#include "board/game_manager.h"
#include "board/state/user_board_save_data.h"
#include "driver/board_commands.h"
#include "driver/board_play.h"
#include "driver/driver.h"
#include "driver/game_state.h"
#include "driver/playable.h"
#include "driver/samples/showroom.h"
#include "driver/way_to_board.h"
#include "engine/data/calendar.h"
#include "engine/graphics/display.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"
#include "userdata/local_data.h"

namespace pelora {
namespace {

constexpr int kLiftFrames = 15;

/// Points are given as in a screenshot: window pixels from the top left.
Vec2 ReadPoint(Arguments& arguments) {
    return Display::Ins().PixelToScreen(Vec2{arguments.Number(), arguments.Number()});
}

constexpr double kLongestStep = 1e9;

double ReadSeconds(Arguments& arguments) {
    const double seconds = arguments.Number();
    if (seconds < 0 || seconds > kLongestStep) throw std::invalid_argument("the time is out of range");
    return seconds;
}

/// A step of the calendar goes back as well, as a clock is put right.
double ReadStep(Arguments& arguments) {
    const double seconds = arguments.Number();
    if (std::abs(seconds) > kLongestStep) throw std::invalid_argument("the step is out of range");
    return seconds;
}

// By the names of the keys that the game knows: those that edit a text, and Escape.
void PressKey(Driver& driver, Arguments& arguments, Json&) {
    constexpr std::array kKeys{"Backspace", "Delete", "Left", "Right", "Home", "End", "Enter", "Escape"};
    const std::string name = arguments.Word();
    const auto key = std::ranges::find(kKeys, name);
    if (key == kKeys.end()) throw std::invalid_argument(fmt::format("there is no key named {}", name));
    driver.Player().PressKey(static_cast<KeyboardKey>(key - kKeys.begin()));
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
    if (arguments.NextIsNumber()) return driver.Player().Tap(ReadPoint(arguments));
    driver.Player().Tap(arguments.Rest());
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
    const Vec2 from = ReadPoint(arguments);
    driver.Player().Drag(from, ReadPoint(arguments));
}

/// A finger that stays on the screen until it is let go, while other commands tap and drag beside it.
struct HeldFinger : PerWorld<HeldFinger> {
    static constexpr int kId = 1;
    std::optional<Vec2> point;
};

void Hold(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Rest();
    const TapSpot spot = FindTapSpot(FindTapTarget(name));
    if (!spot) throw std::invalid_argument(fmt::format("'{}' is {}", name, spot.Why()));
    HeldFinger::Ins().point = spot.point;
    driver.Player().PointerDown(spot.point, HeldFinger::kId);
}

/// The first half of a `drop`. Fails when the piece is not in the player's hand at the end, and then lets go.
void Lift(Driver& driver, Arguments& arguments, Json&) {
    const int slot = arguments.Int();
    const Vec2 to = BoardPlay::DropPoint(slot, {arguments.Int(), arguments.Int()});
    const Vec2 from = BoardPlay::SlotPoint(slot);
    if (const auto obstacle = BoardPlay::Obstacle(from)) throw std::runtime_error("the tray is " + *obstacle);
    const std::optional<std::string> refusal = BoardPlay::LiftRefusal(slot);
    driver.Player().PointerDown(from, HeldFinger::kId);
    for (int frame = 1; frame <= kLiftFrames; ++frame) {
        driver.Player().PointerMove(Lerp(from, to, static_cast<float>(frame) / kLiftFrames), HeldFinger::kId);
    }
    if (GameManager::Ins().IsDraggingDish()) return void(HeldFinger::Ins().point = to);
    driver.Player().PointerUp(to, HeldFinger::kId);
    throw std::runtime_error(refusal.value_or("the game did not lift the piece"));
}

void Release(Driver& driver, Arguments&, Json&) {
    const std::optional<Vec2> point = std::exchange(HeldFinger::Ins().point, std::nullopt);
    if (!point) throw std::invalid_argument("nothing is held");
    driver.Player().PointerUp(*point, HeldFinger::kId);
}

void Shot(Driver& driver, Arguments& arguments, Json&) {
    const std::string path = arguments.Rest();
    std::ofstream file(path, std::ios::binary);
    file << driver.GetWindow().ReadPixels().EncodePng() << std::flush;
    if (!file) throw std::runtime_error("cannot write '" + path + "'");
}

void ListTemplates(Driver&, Arguments&, Json& answer) {
    Json& names = answer["templates"] = Json::Array();
    for (const std::string& name : Showroom::Ins().Names()) names.Append(name);
}

void Open(Driver& driver, Arguments& arguments, Json&) {
    // Most templates show player state, which is there once the boot is over.
    driver.Settle();
    Showroom::Ins().Open(arguments.Rest());
    driver.Settle();
}

// A phone takes the focus away before it pauses an application, and gives it back afterwards.
void Pause(Driver&, Arguments&, Json&) {
    World::Current().SetFocused(false);
    World::Current().SetPaused(true);
}

void Resume(Driver&, Arguments&, Json&) {
    World::Current().SetPaused(false);
    World::Current().SetFocused(true);
}

// What a start would take up at each frame at rest, and at two kinds of busy frame whose write a start takes up. The
// frame that notes a booster granted by a gift or a revive keeps the board from before it, for the booster to wait for
// its target again, while the gift's flight or the booster's own choice of target may keep the game busy until the
// booster has acted. A frame that stores a turn keeps that turn, while a popup may still be opening over it or the
// board of a completed map is cleared away. A frame that keeps the same as the one before it only moves the time of
// that one on.
struct Rests {
    Json list = Json::Array();
    Json last;
    int granted = 0;
    bool turnHeld = false;
    int writes = 0;
    bool recording = false;

    void Record() {
        const int wasGranted = std::exchange(granted, GrantedUnderway());
        const bool turnWasHeld = std::exchange(turnHeld, LocalData::TurnHeld());
        const bool wrote = std::exchange(writes, 0) > 0;
        // A turn let go without a write, as a quit drops it, was never kept.
        const bool turnStored = turnWasHeld && !turnHeld && wrote;
        if (PendingActivity() && granted <= wasGranted && !turnStored) return;
        Json kept = Json::Object();
        DescribeKept(kept);
        if (list.Size() == 0 || kept != last) {
            last = kept;
            list.Append(std::move(kept));
        }
        list.Items().back()["seconds"] = Time::Unscaled();
    }

    static int GrantedUnderway() {
        return static_cast<int>(
            std::ranges::count_if(UserBoardSaveData::Ins().boostersUnderway, &BoosterUnderway::granted));
    }
};

void ListRests(Driver& driver, Rests& rests, Json& answer) {
    if (!std::exchange(rests.recording, true)) {
        driver.AfterEachWrite([&rests] { ++rests.writes; });
        driver.AfterEachFrame([&rests] { rests.Record(); });
    }
    answer["rests"] = std::exchange(rests.list, Json::Array());
}

// As the system ends a process: at once, with nothing saved, here at the end of a frame or right after a write.
void DieAfter(Driver& driver, Arguments& arguments, Json&) {
    if (arguments.Peek() == "write") {
        arguments.Word();
        int writes = arguments.Int();
        if (writes < 1) throw std::invalid_argument("the count of writes is out of range");
        return driver.AfterEachWrite([writes]() mutable {
            if (--writes == 0) std::raise(SIGKILL);
        });
    }
    int frames = RoundToInt(ReadSeconds(arguments) / Driver::kFrame);
    driver.AfterEachFrame([frames]() mutable {
        if (--frames <= 0) std::raise(SIGKILL);
    });
}

/// How many writes the game's files have kept since the last time this was asked, or since the start.
struct WriteCount {
    int writes = 0;

    explicit WriteCount(Driver& driver) {
        driver.AfterEachWrite([this] { ++writes; });
    }
};

}  // namespace

void AddCommands(Driver& driver) {
    driver.Add("wait", [](Driver& driver, Arguments& arguments, Json&) { driver.RunSeconds(ReadSeconds(arguments)); });
    driver.Add("skip", [](Driver&, Arguments& arguments, Json&) {
        Calendar::Ins().Skip(TimeSpan::FromSeconds(ReadStep(arguments)));
    });
    driver.Add("settle", [](Driver& driver, Arguments&, Json&) { driver.Settle(); });
    driver.Add("clock", [](Driver&, Arguments&, Json& answer) { answer["seconds"] = Time::Unscaled(); });
    driver.Add("tap", Tap);
    driver.Add("drag", Drag);
    driver.Add("hold", Hold);
    driver.Add("lift", Lift);
    driver.Add("release", Release);
    driver.Add("type", [](Driver& driver, Arguments& arguments, Json&) {
        if (!Input::Ins().WantsText()) throw std::runtime_error("no text field has the focus");
        driver.Player().Type(arguments.Rest());
    });
    driver.Add("key", PressKey);
    driver.Add("templates", ListTemplates);
    driver.Add("open", Open);
    driver.Add("pause", Pause);
    driver.Add("resume", Resume);
    driver.Add("shot", Shot);
    driver.Add("state", [ledger = std::make_shared<GrantLedger>(driver)](Driver&, Arguments&, Json& answer) {
        DescribeState(answer);
        ledger->Describe(answer);
    });
    driver.Add("die", DieAfter);
    driver.Add("writes", [count = std::make_shared<WriteCount>(driver)](Driver&, Arguments&, Json& answer) {
        answer["writes"] = std::exchange(count->writes, 0);
    });
    driver.Add("rests", [rests = std::make_shared<Rests>()](Driver& driver, Arguments&, Json& answer) {
        ListRests(driver, *rests, answer);
    });
    driver.Add("start", [](Driver& driver, Arguments&, Json&) { TapThroughToBoard(driver); });
    driver.Add("playable", [](Driver& driver, Arguments&, Json&) { ProvePlayable(driver); });
    AddBoardCommands(driver);
}

}  // namespace pelora
