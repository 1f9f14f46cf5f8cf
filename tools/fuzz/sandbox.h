#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "engine/routines/task.h"
#include "support/temp_folder.h"

namespace pelora::fuzz {

/// The content pack that configures every feature, so that no reader finds its lists empty.
std::filesystem::path RichContent();

/// A silent world with a fixed seed and date.
class Sandbox {
public:
    Sandbox();

    /// Provides the definitions and the embedded services, without a scene: far cheaper than the whole game.
    void StartServices(const std::string& profile);
    /// Boots the whole game.
    Driver& StartGame(const std::string& profile);

    /// Runs frames until the condition holds; throws when it still does not after a minute.
    void RunUntil(const std::function<bool()>& condition);

    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&] { return task.Done(); });
        return task.Result();
    }

    /// Lets posted calls arrive, and throws if the world has had to catch an exception.
    void Finish();

private:
    TempFolder folder_;
    World world_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace pelora::fuzz
