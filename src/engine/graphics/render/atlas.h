#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/render/draw_list.h"
#include "engine/graphics/render/rasterizer.h"
#include "engine/graphics/render/sdl_handles.h"

namespace pelora {

/// Keeps artwork on the graphics card at the sizes it is shown. Pictures and glyphs share pages, so that a frame takes
/// few draw calls; a large picture has a page to itself. Pages that have gone unused are dropped, and a shared
/// page that is full is begun again.
class Atlas {
public:
    struct Region {
        SDL_Texture* texture = nullptr;
        /// From the artwork's texture coordinates to the page's.
        Affine placement;
        /// The part of the artwork that is not blank. Only this is on the page.
        Rect ink;
        /// No two rasters have the same, even when one takes the place of another.
        size_t serial = 0;
    };

    /// `early` may already be at work on the first frame's rasters.
    Atlas(SDL_Renderer& renderer, Rasterizer early);
    ~Atlas();

    /// While something grows or shrinks, a size that is at hand stands in for the one wanted, unless `exact` is set.
    /// The size of a page follows the frame's height in pixels.
    void BeginFrame(int frameHeight, bool exact);

    /// Whether `Find` would rasterise the artwork now. Asking does not change what `Find` does.
    bool Lacks(const std::shared_ptr<const Artwork>& artwork, Tone tone, int width);
    /// Has the rasters that this frame lacks made in the background, to be found shortly.
    void Foresee(std::vector<Rasterizer::Order> orders) { rasterizer_.Start(std::move(orders)); }

    /// The artwork about `width` pixels wide. The region is good until the next frame begins, or the atlas starts
    /// afresh.
    Region Find(const std::shared_ptr<const Artwork>& artwork, Tone tone, int width);

    /// Whether the shared pages were emptied during this frame, which happens once at most. The regions found before
    /// that must be found again.
    bool StartedAfresh() const { return startedAfresh_; }

    /// Whether this frame has used a stand-in, and would look better if drawn again.
    bool UsedStandIn() const { return usedStandIn_; }

    size_t Bytes() const;

private:
    class Page;

    struct Raster {
        int width;
        Page* page;
        Region region;
    };

    /// A width that has been asked for in every frame from `first` to `last`.
    struct Wish {
        int width;
        long first;
        long last;
    };

    struct Entry {
        std::weak_ptr<const Artwork> artwork;
        std::vector<Raster> rasters;
        std::vector<Wish> wishes;
    };

    Entry& EntryFor(const std::shared_ptr<const Artwork>& artwork, Tone tone);
    /// The raster that will do for `width`, or none when a new one is due.
    const Raster* Usable(Entry& entry, int width);
    const Raster& Choose(Entry& entry, const Artwork& artwork, Tone tone, int width);
    bool HasSettled(Entry& entry, int width) const;
    Raster Upload(const Bitmap& bitmap, int width);
    std::pair<Page*, Vec2i> Store(const Bitmap& framed);
    void Trim();
    void Empty(Page& page);

    SDL_Renderer& renderer_;
    Rasterizer rasterizer_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::pair<const Artwork*, Tone>, Entry> entries_;
    int pageHeight_ = 0;
    size_t uploads_ = 0;
    long frame_ = 0;
    bool startedAfresh_ = false;
    bool exact_ = false;
    bool usedStandIn_ = false;
};

}  // namespace pelora
