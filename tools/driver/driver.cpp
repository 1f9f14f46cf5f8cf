/*
 * Runs the game one virtual sixtieth of a second at a time and carries out text commands on it.
 * Commands, gestures and waits all advance through RunFrame, so the frame hooks see each step.
 * Write hooks are fed by the game's databases, joined up in the constructor and cut off in the
 * destructor. Failures travel as exceptions up to Execute, which turns them into an answer.
 */
#include "driver/driver.h"

#include "app/game.h"
#include "driver/commands.h"
#include "driver/game_state.h"
#include "driver/samples/samples.h"
#include "engine/data/calendar.h"
#include "engine/data/random.h"
#include "engine/desktop/main_loop.h"
#include "engine/graphics/display.h"
#include "platform/local/storage/databases.h"

namespace pelora {
namespace {

// In virtual seconds: at 60 frames a second, Settle gives up after about 3600 frames, however long
// they really take.
constexpr double kSettleLimit = 60;

/// One thing often ends a frame or two before the next begins, so calm counts only once it has lasted.
constexpr int kCalmFrames = 3;

Vec2i ParseSize(std::string text) {
    // With a space for the `x`, `540x960` splits into the words 540 and 960. The braces below
    // evaluate from left to right, so the width is read first.
    std::ranges::replace(text, 'x', ' ');
    Arguments words(text);
    const Vec2i size{words.Int(), words.Int()};
    words.End();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Texture::kMaxSide) {
        throw std::invalid_argument("--size is out of range");
    }
    return size;
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text);
    if (!now) throw std::invalid_argument("--now takes a time such as 2026-03-10T09:00:00");
    return *now;
}

/// The files of the device and of the embedded cloud.
std::vector<Database*> GameFiles(const World& world) {
    // Either lookup may give null, and callers use the pointers unchecked, so nulls are dropped
    // here.
    std::vector<Database*> files{world.Find<DeviceDatabase>(), world.Find<BackendDatabase>()};
    std::erase(files, nullptr);
    return files;
}

}  // namespace

bool DriverOptions::Parse(std::vector<std::string> arguments) {
    using Text = const std::string&;
    const auto parsed = ParseCommandLine(
        "halfdozen-drive", "Plays the game by commands on standard input, one a line.", std::move(arguments),
        {{"--seed", "N", "Seeds the random source", [&](Text text) { seed = Arguments(text).Int(); }},
         {"--size", "WxH", "The window's size in pixels (default: 540x960)",
          [&](Text text) { size = ParseSize(text); }},
         {"--now", "TIME", "The local time at the start", [&](Text text) { now = ParseNow(text); }},
         {"--window", "", "Shows the game, in real time", [&](Text) { watch = true; }}});
    if (parsed) launch = *parsed;
    return parsed.has_value();
}

Driver::Driver(World& world, const DriverOptions& options)
    : world_(world), options_(options), gestures_([this] { RunFrame(); }) {
    // Seed, clock and size come before ComposeGame, so that whatever the game reads as it is put
    // together is already set. The database hooks come after it, since GameFiles has to find the
    // files.
    if (options.seed) Random::Ins().Seed(*options.seed);
    Calendar::Ins().SetClock(options.now.value_or(Calendar::Ins().Now()));
    Display::Ins().SetSize(options.size.x, options.size.y);
    ComposeGame(world, options.launch, DesktopAccess::Isolated);
    RegisterSamples();
    AddCommands(*this);
    for (Database* file : GameFiles(world)) {
        // The list is walked at the time of the write, so hooks that commands add later are heard
        // too.
        file->AfterEachWrite([this] {
            for (const std::function<void()>& hook : afterWrite_) hook();
        });
    }
    if (options.watch) realTime_ = std::make_unique<MainLoop>(GetWindow());
}

Driver::~Driver() {
    // The hooks hold a bare `this`, and the world outlives the driver: a write after this point
    // must not reach them.
    for (Database* file : GameFiles(world_)) file->AfterEachWrite({});
}

Json Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) throw std::invalid_argument("unknown command '" + name + "'");

        Json answer = Json::Object({{"ok", true}});
        command->second(*this, arguments, answer);
        arguments.End();
        return answer;
    } catch (...) {
        // Members that the command had already put into its answer are dropped; only the error is
        // reported.
        return Json::Object({{"ok", false}, {"error", Describe(std::current_exception())}});
    }
}

void Driver::RunFrame() {
    if (world_.Quitting()) throw std::runtime_error("the game has quit");
    if (world_.Paused()) {
        world_.Idle(kFrame);
    } else {
        world_.Step(kFrame);
    }
    if (realTime_) realTime_->ShowAndWait();
    // A hook must not add another frame hook while this loop runs, since growing the vector would
    // invalidate the iteration.
    for (const std::function<void()>& hook : afterFrame_) hook();
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, and 0.008 seconds runs none.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) RunFrame();
}

void Driver::Settle() {
    std::string_view busyWith;
    for (int calm = 0, frames = 0; calm < kCalmFrames; ++frames) {
        if (frames * kFrame > kSettleLimit) throw std::runtime_error(fmt::format("still busy with {}", busyWith));
        RunFrame();
        const std::optional<std::string_view> activity = PendingActivity();
        // One busy frame starts the count again, so the calm frames have to follow each other. The
        // last activity is remembered for the error, which may fall on a calm frame.
        calm = activity ? 0 : calm + 1;
        busyWith = activity.value_or(busyWith);
    }
}

Window& Driver::GetWindow() {
    if (!window_) {
        window_ =
            std::make_unique<Window>(WindowOptions{kGameTitle, options_.size.x, options_.size.y, !options_.watch});
    }
    return *window_;
}

}  // namespace pelora
