#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/render/draw_list.h"
#include "engine/graphics/render/sdl_handles.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

union SDL_Event;

namespace pelora {

class Renderer;

struct WindowOptions {
    std::string title;
    /// In pixels. Left at 0, the window is as tall as suits the desktop, or 540 x 960 offscreen.
    int width = 0;
    int height = 0;
    /// Draws the same pixels with no desktop to show them on.
    bool offscreen = false;
};

/// The resizable window that shows the current world, and keeps that world's `Display` up to date. Nothing else in the
/// game needs one. It may outlive a world and go on to show the next.
class Window : public RenderTarget {
public:
    /// Throws `std::runtime_error`, with one line for the player, when no window can be opened.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    void SetIcon(const Sprite& icon);

    /// Hands every waiting event to `handle`, once the window itself has taken note of it.
    void PollEvents(const std::function<void(const SDL_Event&)>& handle);

    /// Shows the world as it is now. Returns false, having drawn nothing, when it looks as it did last time.
    bool Present();

    /// Drawing goes on in the graphics driver after `Present` has returned; a measurement waits for it here.
    void WaitUntilDrawn();

    /// The world as it is now, letterbox included.
    Texture ReadPixels() override;

    /// For the last frame that was drawn.
    int DrawCalls() const;
    size_t TextureBytes() const;

private:
    /// Holds SDL's video subsystem open.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    /// All that decides how a frame looks.
    struct Frame {
        DrawList list;
        Vec2 size;
        float detail;

        bool operator==(const Frame&) const = default;
    };

    void SyncDisplay();

    Video video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> target_;
    std::unique_ptr<Renderer> renderer_;
    float dpi_ = 0;
    std::optional<Frame> shown_;
};

}  // namespace pelora
