#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace pelora {

class Window;

/// What has happened to the window itself since it was last asked.
struct WindowNews {
    /// Of whatever kind, input included.
    bool anyEvent = false;
    /// The window was closed, or the process was told to end.
    bool quit = false;
    bool resized = false;
    /// The latest change, if there was one.
    std::optional<bool> minimized;
    std::optional<bool> focused;
};

/// Turns the desktop's events into the current world's `Input`, and into news for the main loop.
class WindowEvents {
public:
    /// Sleeps until an event is waiting, at most for so long.
    static void Wait(double seconds);

    /// Works off all waiting events.
    WindowNews Poll(Window& window);

    void Translate(const SDL_Event& event, WindowNews& news);

private:
    void TranslateMouse(const SDL_Event& event);

    /// A wheel event does not say where the mouse is.
    Vec2 mouse_{};
};

}  // namespace pelora
