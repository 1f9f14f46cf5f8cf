/*
 * Owns the one world of a test and steps it by fixed frames. Replacing or ending a world goes
 * through `DestroyWorld`, which first settles the count of logged exceptions.
 */
#include "support/world_test.h"

#include <algorithm>
#include <utility>

#include "engine/data/calendar.h"
#include "engine/data/random.h"

namespace pelora {

WorldTest::WorldTest() {
    NewWorld();
}

WorldTest::~WorldTest() {
    EndLife();
    DestroyWorld();
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
}

void WorldTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.6 seconds are 36 frames.
    RunFrames(RoundToInt(seconds / kFrame));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is checked before each frame and once more after the last, so a limit of 0
    // still checks it once.
    for (int frames = RoundToInt(limit / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

bool WorldTest::Logged(std::string_view text) {
    return std::ranges::any_of(Log::History(),
                               [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; });
}

void WorldTest::DestroyWorld() {
    if (!world) return;
    std::string exceptions;
    for (const Log::Line& line : Log::History()) {
        if (line.level == Log::Level::Exception) exceptions += "\n  " + line.text;
    }
    // The counts must match exactly, so an expected exception that does not come fails too. The
    // expectation drops to 0 for the next world.
    EXPECT_EQ(Log::ExceptionCount(), std::exchange(expectedExceptions_, 0)) << "exceptions caught:" << exceptions;
    world.reset();
}

void WorldTest::NewWorld() {
    DestroyWorld();
    world = std::make_unique<World>();
    Log::SetPrinting(false);
    Random::Ins().Seed(1);
    Calendar::Ins().Set(DateTime(2026, 3, 10, 9));
}

}  // namespace pelora
