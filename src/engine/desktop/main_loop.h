#pragma once

#include <chrono>

#include "engine/graphics/window.h"
#include "engine/input/window_events.h"

namespace pelora {

/// Runs the current world in a window, in real time, sleeping between frames. Closing the window, SIGINT and SIGTERM
/// quit; minimising pauses, and no frame runs until the window is back; losing the focus is only a focus event.
class MainLoop {
public:
    explicit MainLoop(Window& window) : window_(window) {}

    /// Returns when the world has quit.
    void Run();

    /// For a caller that steps the world itself: shows it, waits for the next frame's time, and passes on what the
    /// player did meanwhile.
    void ShowAndWait();

private:
    using Clock = std::chrono::steady_clock;

    void TakeEvents();

    Window& window_;
    WindowEvents events_;
    Clock::time_point nextFrame_ = Clock::now();
    long stillFrames_ = 0;
};

}  // namespace pelora
