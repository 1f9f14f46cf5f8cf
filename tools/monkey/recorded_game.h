#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "driver/driver.h"

namespace pelora {

/// A game that is played by driver commands and writes each down before it runs it, so that even a sanitizer's abort
/// leaves a journey that leads to the fault. It launches the game exactly as the journeys' runner does.
class RecordedGame {
public:
    RecordedGame(int seed, const std::string& profile, const std::filesystem::path& dataFolder,
                 const std::filesystem::path& journey);

    /// Runs a command that the game may refuse, and says whether it was carried out.
    bool Try(const std::string& command);
    /// Throws when the command fails.
    void Do(const std::string& command);
    /// Throws when an exception has been caught and logged.
    void ExpectNoErrors();
    /// The driver's `state`, which changes nothing and is not written down.
    Json Look();
    /// Writes down why the game failed and a check that fails on the same state, and throws.
    [[noreturn]] void Fail(const std::string& why, const std::string& check);

    /// These leave the new game before its first frame.
    void Restart();
    void Crash();

    /// Of game time played, over all launches: frames, and neither a pause nor a sleep, which pass as real time.
    double Seconds() const { return earlierSeconds_ + Time::Unscaled(); }

private:
    void Record(const std::string& line);
    void Launch();
    void Relaunch();

    DriverOptions options_;
    std::ofstream journey_;
    double earlierSeconds_ = 0;
    std::unique_ptr<World> world_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace pelora
