#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/render/draw_list.h"
#include "engine/graphics/render/sdl_handles.h"

namespace pelora {

/// Keeps artwork on the graphics card at the sizes it is shown. Pictures and glyphs share pages, so that a frame takes
/// few draw calls; a large picture has a page to itself. Pages that have gone unused are dropped to stay in a budget.
class Atlas {
public:
    /// Where an artwork is, in the texture coordinates of its page.
    struct Region {
        SDL_Texture* texture = nullptr;
        Vec2 topLeft;
        Vec2 size;
    };

    explicit Atlas(SDL_Renderer& renderer);
    ~Atlas();

    /// While something grows or shrinks, a size that is at hand stands in for the one wanted, unless `exact` is set.
    void BeginFrame(bool exact);

    /// The artwork about `width` pixels wide. The region is good until the next frame begins.
    Region Find(const std::shared_ptr<const Artwork>& artwork, Tone tone, int width);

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

    const Raster& Choose(Entry& entry, const Artwork& artwork, Tone tone, int width);
    bool HasSettled(Entry& entry, int width) const;
    Raster Upload(const Bitmap& framed, int width);
    void Trim();
    void Drop(const Page& page);

    SDL_Renderer& renderer_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::pair<const Artwork*, Tone>, Entry> entries_;
    size_t budget_;
    long frame_ = 0;
    bool startedAfresh_ = false;
    bool exact_ = false;
    bool usedStandIn_ = false;
};

/// Source-over blending for premultiplied colours, as an `SDL_BlendMode`.
int PremultipliedBlendMode();

}  // namespace pelora
