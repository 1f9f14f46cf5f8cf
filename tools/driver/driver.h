#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/launch_options.h"
#include "driver/arguments.h"
#include "engine/core/world.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/input/gestures.h"

namespace pelora {

class MainLoop;
class Window;

struct DriverOptions {
    LaunchOptions launch;
    std::optional<std::uint64_t> seed;
    /// Of the window that coordinates and screenshots refer to.
    Vec2i size{540, 960};
    std::optional<DateTime> now;
    /// Shows the game in a real window, in real time.
    bool watch = false;

    /// Reads the driver's command line into these options; false when only help or the version was asked for.
    bool Parse(std::vector<std::string> arguments);
};

/// Runs the real game in an empty world, on a virtual clock of 60 frames a second, and plays it by commands.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// A command reads its arguments, acts, and may add members to the answer. It fails by throwing.
    using Command = std::function<void(Driver&, Arguments&, Json& answer)>;

    Driver(World& world, const DriverOptions& options);
    ~Driver();

    /// Runs one line and gives its answer: {"ok":true,...} or {"ok":false,"error":"..."}.
    Json Execute(std::string_view line);

    void Add(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

    void RunFrame();
    /// Runs `hook` after every frame from now on.
    void AfterEachFrame(std::function<void()> hook) { afterFrame_.push_back(std::move(hook)); }
    /// Runs `hook` right after every write from now on that the game's files keep, on the device or in the cloud.
    void AfterEachWrite(std::function<void()> hook) { afterWrite_.push_back(std::move(hook)); }
    void RunSeconds(double seconds);

    /// Runs frames until the game waits for the player; throws after a minute.
    void Settle();

    Gestures& Player() { return gestures_; }

    /// Opened, off screen unless the game is watched, when first asked for.
    Window& GetWindow();

private:
    World& world_;
    DriverOptions options_;
    Gestures gestures_;
    std::map<std::string, Command, std::less<>> commands_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<MainLoop> realTime_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::function<void()>> afterWrite_;
};

}  // namespace pelora
