#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora {

/// A test with a world of its own, stepped at 60 frames a second. An exception that the world had to catch and
/// log fails the test, unless the test expects it. The fixture is an owner, for subscriptions and coroutines.
/// Every new world has the same random seed, and its calendar starts at 09:00 on 10 March 2026, in UTC.
class WorldTest : public testing::Test, public Owner {
protected:
    static constexpr double kFrame = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30);

    /// Runs frames until the task is done, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.Done(); })) << "the task never finished";
        return task.Result();
    }

    /// Whether a line holding this text has been logged.
    static bool Logged(std::string_view text);

    /// Allows, and demands, that so many more exceptions are caught and logged before the world ends.
    void ExpectExceptions(int count = 1) { expectedExceptions_ += count; }

    /// Destroys the world without quitting it, as a crash would.
    void DestroyWorld();

    /// Destroys the world, if there is one, and makes an empty one.
    void NewWorld();

    std::unique_ptr<World> world;

private:
    int expectedExceptions_ = 0;
};

}  // namespace pelora
