#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/graphics/render/draw_list.h"

namespace pelora {

/// Rasterises artwork on worker threads ahead of its use, so that a frame that needs many new rasters waits only for
/// the slowest, and the first frame's pictures are made while the window is still opening. What it hands out is the
/// same bitmap that rasterising on the spot would give.
class Rasterizer {
public:
    struct Order {
        std::shared_ptr<const Artwork> artwork;
        Tone tone = Tone::Natural;
        int width = 0;
    };

    Rasterizer();
    Rasterizer(Rasterizer&&) noexcept;
    Rasterizer& operator=(Rasterizer&&) noexcept;
    /// Waits for the workers.
    ~Rasterizer();

    /// Begins work on the orders whose artwork may be rasterised off the main thread.
    void Start(std::vector<Order> orders);

    /// The artwork at `width` pixels in `tone`: from a worker when one was asked for it, or else made now.
    Bitmap Take(const Artwork& artwork, Tone tone, int width);

    /// Lets go of finished work that nobody took.
    void Trim();

    /// What every raster goes through, on whichever thread.
    static Bitmap Make(const Artwork& artwork, Tone tone, int width);

private:
    class Batch;
    std::vector<std::unique_ptr<Batch>> batches_;
};

}  // namespace pelora
