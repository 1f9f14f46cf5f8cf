/*
 * Spreads a batch of raster orders over a few threads and hands each result to whoever asks for
 * it. `Start` filters the orders and opens a batch; `Take` searches the batches, waits if its
 * order is still in work, and makes the bitmap itself when no batch has it. Both ways go through
 * `Make`, which keeps their results alike. An order holds a share of its artwork, so comparing
 * addresses is enough to recognise it.
 */
#include "engine/graphics/render/rasterizer.h"

#include <algorithm>

namespace pelora {
namespace {

/// A frame seldom needs more than a few large rasters at once.
constexpr unsigned kMostWorkers = 4;

void ApplyTone(Bitmap& bitmap, Tone tone) {
    if (tone == Tone::Natural) return;
    for (Pixel& pixel : bitmap.pixels) {
        // The weights add up to 256, which the shift divides out: white stays 255 and pure red
        // becomes 76.
        const int luma = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        // Colours are premultiplied, so a silhouette's white is its alpha.
        pixel.r = pixel.g = pixel.b = tone == Tone::Silhouette ? pixel.a : static_cast<std::uint8_t>(luma);
    }
}

}  // namespace

/// Orders that workers share out among themselves, each taking the next that nobody has begun.
class Rasterizer::Batch {
public:
    explicit Batch(std::vector<Order> orders) : jobs_(orders.size()) {
        for (size_t i = 0; i < orders.size(); ++i) {
            jobs_[i].order = std::move(orders[i]);
            jobs_[i].result = jobs_[i].promise.get_future();
        }
        const unsigned workers = std::min(
            {kMostWorkers, std::max(std::thread::hardware_concurrency(), 1u), static_cast<unsigned>(jobs_.size())});
        // Threads start last, when the jobs have their futures. `jobs_` must not be resized after
        // this, as workers hold references into it.
        for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
    }

    Batch(const Batch&) = delete;
    ~Batch() {
        // A worker stops only when no order is left, so this also waits for orders not yet begun.
        for (std::thread& worker : workers_) worker.join();
    }

    /// Waits for the order if this batch has it.
    std::optional<Bitmap> Take(const Artwork& artwork, Tone tone, int width) {
        for (Job& job : jobs_) {
            const Order& order = job.order;
            if (job.taken || order.artwork.get() != &artwork || order.tone != tone || order.width != width) continue;
            // A future gives its result once. The mark is set first so that `Finished` does not
            // query a spent future, even if `get` rethrows the worker's exception.
            job.taken = true;
            return job.result.get();
        }
        return std::nullopt;
    }

    bool Finished() const {
        return std::ranges::all_of(jobs_, [](const Job& job) {
            return job.taken || job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

private:
    struct Job {
        Order order;
        std::promise<Bitmap> promise;
        std::future<Bitmap> result;
        bool taken = false;
    };

    void Work() {
        for (size_t i = next_++; i < jobs_.size(); i = next_++) {
            Job& job = jobs_[i];
            try {
                job.promise.set_value(Make(*job.order.artwork, job.order.tone, job.order.width));
            } catch (...) {
                job.promise.set_exception(std::current_exception());
            }
        }
    }

    std::vector<Job> jobs_;
    std::atomic<size_t> next_ = 0;
    std::vector<std::thread> workers_;
};

Rasterizer::Rasterizer() = default;
Rasterizer::Rasterizer(Rasterizer&&) noexcept = default;
Rasterizer& Rasterizer::operator=(Rasterizer&&) noexcept = default;
Rasterizer::~Rasterizer() = default;

void Rasterizer::Start(std::vector<Order> orders) {
    // `Take` makes these on the calling thread instead.
    std::erase_if(orders, [](const Order& order) { return !order.artwork->RasterizesOnAnyThread(); });
    for (auto order = orders.begin(); order != orders.end(); ++order) {
        const auto same = [&](const Order& other) {
            return other.artwork == order->artwork && other.tone == order->tone && other.width == order->width;
        };
        orders.erase(std::remove_if(order + 1, orders.end(), same), orders.end());
    }
    if (!orders.empty()) batches_.push_back(std::make_unique<Batch>(std::move(orders)));
}

Bitmap Rasterizer::Take(const Artwork& artwork, Tone tone, int width) {
    for (const auto& batch : batches_) {
        if (auto bitmap = batch->Take(artwork, tone, width)) return std::move(*bitmap);
    }
    return Make(artwork, tone, width);
}

void Rasterizer::Trim() {
    // Destroying a batch joins its threads, so one still at work is left for a later call rather
    // than holding up the frame.
    std::erase_if(batches_, [](const auto& batch) { return batch->Finished(); });
}

Bitmap Rasterizer::Make(const Artwork& artwork, Tone tone, int width) {
    Bitmap bitmap = artwork.Rasterize(width);
    ApplyTone(bitmap, tone);
    return bitmap;
}

}  // namespace pelora
