#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/local/faults.h"
#include "platform/local/local_services.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {

/// A test whose world has every embedded service, over a data folder of its own. Its calendar starts at 09:00 on
/// 10 March 2026 and runs on across restarts; faults do not.
class PlatformTest : public WorldTest {
protected:
    PlatformTest();
    ~PlatformTest() override;

    /// What a fixture adds to the first world and to each one after a restart.
    virtual void SetUpWorld() {}
    void SetUp() override { SetUpWorld(); }

    /// Quits, runs `whileStopped` with no world, and starts again over the same data folder.
    void Restart(const std::function<void()>& whileStopped = {});

    /// The same without quitting first: what was not saved is lost.
    void CrashAndRestart(const std::function<void()>& whileStopped = {});

    /// Quits and starts on another data folder with the same backend. The first device is called "phone".
    void SwitchDevice(const std::string& name);
    /// The same for a device that is killed; `whileStopped` as `CrashAndRestart` takes it.
    void CrashAndSwitchDevice(const std::string& name, const std::function<void()>& whileStopped = {});

    /// Signs in anonymously, and gives the user id.
    std::string SignIn();
    /// Signs in to an account that exists, as its owner would on a second device.
    void SignInAs(const std::string& userId);

    /// Flips a bit of a save entry.
    void DamageEntry(const std::string& name);

    /// One thing that the player does, and figures of the player's state that it changes.
    struct Deed {
        const char* name;
        /// Sets the stage, which is saved before the kill.
        std::function<void()> arrange;
        std::function<void()> act;
        std::function<std::vector<double>()> figures;
    };

    /// Does the deed once for each write that it makes, with the game killed after that many, and once to its end.
    /// Every kill must leave either no change of the figures or the whole change.
    void ExpectWholeOrNothing(const Deed& deed);

    /// The data folders of every device, and the backend's file.
    const std::filesystem::path& DataRoot() const { return folder_.Path(); }
    std::filesystem::path DataPath() const { return folder_.Path() / device_; }
    std::filesystem::path BackendFile() const { return folder_.Path() / "backend.db"; }

private:
    void ProvideServices();

    TempFolder folder_;
    std::string device_ = "phone";
};

}  // namespace pelora
