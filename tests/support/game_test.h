#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {

/// A test of the whole game, booted from a data folder of its own and played through the driver. The calendar starts
/// at 09:00 on 10 March 2026 in UTC and runs on across restarts.
class GameTest : public WorldTest {
public:
    /// The `tests` folder of the source tree.
    static std::filesystem::path TestsFolder();

protected:
    GameTest();
    ~GameTest() override;

    /// The device's time zone, as `TZ` names it ("America/New_York"), from the next launch on.
    static void UseZone(const std::string& zone);

    /// Lays `tests/packs/<name>` over the content, from the next launch on.
    void UsePack(const std::string& name) { options.launch.contentFolder = TestsFolder() / "packs" / name; }

    /// Starts the game with `options`, without running a frame. A game that is running is killed, unsaved.
    void Launch();

    /// Launches, and runs until the game waits for the player.
    void Boot();

    /// Quits properly, runs `whileStopped` with no world, and boots again.
    void Restart(const std::function<void()>& whileStopped = {});

    /// Copies the data folder's files as they are on the disk at this moment, as a kill would leave them, into `to`.
    void KeepFiles(const std::filesystem::path& to) const;

    /// Ends the game unsaved, puts the files that `KeepFiles` kept in place of the data folder's, and boots at `now`.
    void BootFrom(const std::filesystem::path& files, DateTime now);

    /// What a fixture does to each new world before the game is put into it, such as overriding content.
    virtual void PrepareWorld() {}

    /// Runs a driver command, and gives its answer. One that fails ends the test.
    Json Drive(std::string_view command);
    Json State() { return Drive("state"); }

    /// Whether a label of an active node holds this text.
    static bool Shows(std::string_view text);

    DriverOptions options;
    std::unique_ptr<Driver> driver;

private:
    TempFolder folder_;
    std::optional<std::string> formerZone_;
};

}  // namespace pelora
