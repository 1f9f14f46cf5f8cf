#include "engine/desktop/main_loop.h"

#include <thread>
#include <utility>

#include "engine/core/world.h"
#include "engine/graphics/display.h"

namespace pelora {
namespace {

using Duration = std::chrono::duration<double>;

constexpr double kPausedPollSeconds = 0.25;

// Finding out that nothing has changed is most of what a still screen costs. So once it has been still for a while,
// with no word from the player, it is looked at only every few frames.
constexpr int kFramesToRest = 30;
constexpr int kFramesPerLookAtRest = 4;

}  // namespace

void MainLoop::Run() {
    World& world = World::Current();
    Clock::time_point last = Clock::now();
    const auto lap = [&] {
        const Clock::time_point now = Clock::now();
        return Duration(now - std::exchange(last, now)).count();
    };

    while (!world.Quitting()) {
        if (world.Paused()) {
            WindowEvents::Wait(kPausedPollSeconds);
            world.Idle(lap());
            TakeEvents();
        } else {
            world.Step(lap());
            ShowAndWait();
        }
    }
}

void MainLoop::ShowAndWait() {
    ++stillFrames_;
    if (stillFrames_ < kFramesToRest || stillFrames_ % kFramesPerLookAtRest == 0) {
        Guarded([&] {
            if (window_.Present()) stillFrames_ = 0;
        });
    }

    // A late frame is not made up for by hurrying the next ones.
    const Duration period(1.0 / std::max(Display::Ins().targetFrameRate, 1));
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
    TakeEvents();
}

void MainLoop::TakeEvents() {
    World& world = World::Current();
    const WindowNews news = events_.Poll(window_);
    if (news.anyEvent) stillFrames_ = 0;
    if (news.focused) world.SetFocused(*news.focused);
    if (news.minimized) world.SetPaused(*news.minimized);
    if (news.quit) world.Quit();
}

}  // namespace pelora
