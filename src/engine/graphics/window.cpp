/*
 * Opens the window and shows the scene in it. Construction starts SDL's video first, then the
 * first frame's rasters, the window and the renderer, which takes over those rasters. After that,
 * `Present` builds a draw list and compares it with the frame last shown, so an unchanged scene is
 * not drawn again. Window events and reading pixels back forget that frame, which forces the next
 * `Present` to draw.
 */
#include "engine/graphics/window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/graphics/display.h"
#include "engine/graphics/render/renderer.h"
#include "engine/graphics/visual.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace pelora {
namespace {

#if __has_feature(address_sanitizer)
/// The graphics driver never frees some of what it allocates, and is unloaded before a suppression could name it.
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] DriverAllocations {};
#endif

constexpr int kDefaultHeight = 960;
constexpr int kSmallestHeight = 320;
constexpr int kIconSide = 128;

int WidthFor(int height) {
    return static_cast<int>(height * kScreenSize.x / kScreenSize.y);
}

// Takes nine tenths of the usable height, rounded down to a multiple of 16: 1040 gives 936 and
// then 928.
int HeightForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultHeight;
    // A multiple of 16 makes the width whole too, which leaves no sliver of letterbox.
    return std::max(desktop.h * 9 / 10 / 16 * 16, kSmallestHeight);
}

}  // namespace

Window::Video::Video(bool offscreen) {
    const DriverAllocations ignored;
    // The override priority beats an environment variable that names another driver.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off by default once a render driver is named, so it has to be asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("open a window");

    // With no desktop SDL falls back to drawing offscreen, and the player would wait for a window that never comes.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // The hint is set when offscreen drawing was chosen, here or through the environment, and that
    // choice is let through.
    if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when a constructor throws, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : video_(options.offscreen) {
    const DriverAllocations ignored;
    const int height = options.height > 0 ? options.height : options.offscreen ? kDefaultHeight : HeightForDesktop();
    const int width = options.width > 0 ? options.width : WidthFor(height);

    // Opening the window and starting OpenGL takes a while, and the first frame's pictures are made meanwhile.
    Display::Ins().SetSize(width, height);
    Rasterizer early;
    early.Start(Renderer::FirstRasters(BuildDrawList(), Display::Ins()));

    // Counts only for windows created after it is set.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) ThrowSdlError("open a window");
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window_.get(), WidthFor(kSmallestHeight), kSmallestHeight);
        // A `dpi_` of 0 stands for an unknown density.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi_, nullptr, nullptr) != 0) dpi_ = 0;
    }

    target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!target_) ThrowSdlError("start OpenGL");
    renderer_ = std::make_unique<Renderer>(*target_, std::move(early));
    SyncDisplay();
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
    const auto artwork = icon.Load();
    if (!artwork) return;
    Bitmap bitmap = artwork->Rasterize(kIconSide);
    for (Pixel& pixel : bitmap.pixels) {
        // The bitmap's colours are multiplied by alpha, and SDL expects them plain. A channel of
        // 64 at alpha 128 becomes 127. Clear pixels are skipped because they would divide by zero.
        if (pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * 255 / pixel.a;
    }
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& handle) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) {
            // The window's contents may be lost or resized, so even an equal frame must be drawn
            // again. The display is updated before the handler sees the event.
            shown_.reset();
            SyncDisplay();
        }
        handle(event);
    }
}

bool Window::Present() {
    SyncDisplay();
    const Display& display = Display::Ins();
    // Size and detail are part of the comparison, so a resize redraws a scene that is otherwise
    // the same.
    Frame frame{BuildDrawList(), display.Size(), display.Detail()};
    if (frame == shown_ && !renderer_->IsProvisional()) return false;

    const DriverAllocations ignored;
    renderer_->Draw(frame.list, display, /*exact=*/false);
    SDL_RenderPresent(target_.get());
    shown_ = std::move(frame);
    return true;
}

void Window::WaitUntilDrawn() {
    const DriverAllocations ignored;
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading a pixel back makes the driver finish the queued drawing first; the pixel itself is
    // not used.
    SDL_RenderReadPixels(target_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Texture Window::ReadPixels() {
    SyncDisplay();
    const Display& display = Display::Ins();
    const DrawList list = BuildDrawList();
    std::vector<std::uint8_t> pixels(sizeof(Pixel) * display.Width() * display.Height());

    const DriverAllocations ignored;
    renderer_->Draw(list, display, /*exact=*/true);
    // This frame was drawn but not presented, so the next `Present` must not take it as shown.
    // Clearing before the read keeps that true if the read throws.
    shown_.reset();
    if (SDL_RenderReadPixels(target_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             display.Width() * sizeof(Pixel)) != 0) {
        ThrowSdlError("read the frame back");
    }
    return Texture(display.Width(), display.Height(), std::move(pixels));
}

int Window::DrawCalls() const {
    return renderer_->DrawCalls();
}

size_t Window::TextureBytes() const {
    return renderer_->TextureBytes();
}

void Window::SyncDisplay() {
    Display& display = Display::Ins();
    int width = 0;
    int height = 0;
    // This is the size in pixels, which can differ from the size the window was asked for.
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    display.SetSize(width, height);
    display.dpi = dpi_;
    if (display.sleepTimeout == Display::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace pelora
