/*
 * Finds or makes a raster of an artwork at a wanted width and returns where it lies on a texture.
 * `Find` first looks for a raster of the entry that will do; failing that, it takes a bitmap from
 * the rasterizer, trims it to its ink, frames it and places it on a page. Rasters hold raw
 * pointers to pages, so they are erased before a page is refilled or destroyed. `BeginFrame` has
 * to come before the frame's first `Find`, as it sets the page height and the frame number by
 * which use is judged.
 */
#include "engine/graphics/render/atlas.h"

#include <algorithm>

#include <SDL_render.h>

namespace pelora {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kTallestSmallFrame = 1100;
constexpr int kLargestSharedSide = 1024;
constexpr int kLargestSharedArea = 400 * 400;

constexpr int kFramesToSettle = 4;
constexpr float kSmallestStandIn = 0.6f;
constexpr float kLargestStandIn = 4;

/// Pixels from `low` up to `high`, counted from the top left.
struct PixelBox {
    Vec2i low;
    Vec2i high;
};

/// All that is not blank, and a pixel more for its edge to fade into.
PixelBox InkOf(const Bitmap& bitmap) {
    const Vec2i size(bitmap.width, bitmap.height);
    // The box starts inside out, so the first inked row sets all its sides. Without ink `high.y`
    // stays 0, and a single pixel is returned below, because `WithGutter` needs a part that is not
    // empty.
    PixelBox box{size, {0, 0}};
    const auto inked = [](Pixel pixel) { return pixel.a != 0; };
    for (int y = 0; y < size.y; ++y) {
        const std::span row(&bitmap.At(0, y), size.x);
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        box = {glm::min(box.low, Vec2i(first - row.begin(), y)), glm::max(box.high, Vec2i(end - row.begin(), y + 1))};
    }
    if (box.high.y == 0) return {{0, 0}, {1, 1}};
    return {glm::max(box.low - 1, 0), glm::min(box.high + 1, size)};
}

/// A part of a bitmap with its outermost pixels repeated once, so that filtering never reads a neighbour on the page.
Bitmap WithGutter(const Bitmap& bitmap, const PixelBox& part) {
    const Vec2i size = part.high - part.low;
    Bitmap framed(size.x + 2, size.y + 2);
    for (int y = 0; y < framed.height; ++y) {
        // Clamping repeats the first and last rows: for a part 3 rows high, framed rows 0 to 4
        // come from its rows 0, 0, 1, 2 and 2.
        const Pixel* row = &bitmap.At(part.low.x, part.low.y + std::clamp(y - 1, 0, size.y - 1));
        std::copy_n(row, size.x, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.width - 1, y) = row[size.x - 1];
    }
    return framed;
}

SDL_BlendMode PremultipliedBlending() {
    // The source factor is one because the colours already carry their alpha; multiplying by it
    // again would darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

/// A texture that is filled in shelves: rows of bitmaps of about one height.
class Atlas::Page {
public:
    Page(SDL_Renderer& renderer, int width, int height, bool shared)
        : shared(shared),
          texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)),
          width_(width),
          height_(height) {
        if (!texture_) ThrowSdlError("create a texture");
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture_.get(), PremultipliedBlending());
    }

    /// Gives the top left corner of its place, or nothing when there is no room.
    std::optional<Vec2i> Add(const Bitmap& framed) {
        Shelf* shelf = ShelfFor(framed.width, framed.height);
        if (!shelf) return std::nullopt;
        const SDL_Rect area{shelf->used, shelf->top, framed.width, framed.height};
        shelf->used += framed.width;
        SDL_UpdateTexture(texture_.get(), &area, framed.pixels.data(), framed.width * sizeof(Pixel));
        return Vec2i(area.x, area.y);
    }

    // Only the bookkeeping goes, while the texture keeps its pixels until others overwrite them.
    // The rasters that point here must be forgotten too, as `Atlas::Empty` does.
    void Clear() { shelves_.clear(); }

    SDL_Texture* GetTexture() const { return texture_.get(); }
    Vec2 Size() const { return Vec2(width_, height_); }
    size_t Bytes() const { return sizeof(Pixel) * width_ * height_; }

    const bool shared;
    long lastUsed = 0;

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Shelf* ShelfFor(int width, int height) {
        constexpr int kHeightStep = 8;
        Shelf* lowest = nullptr;
        for (Shelf& shelf : shelves_) {
            const bool fits = height <= shelf.height && shelf.used + width <= width_;
            if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
        }
        // For a height of 20 the bound is 20 * 5 / 4 + 8 = 33, so a shelf up to 32 high is taken
        // at once.
        if (lowest && lowest->height < height * 5 / 4 + kHeightStep) return lowest;

        // A shelf that is much too tall wastes room, and is taken only when no new one fits.
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (width > width_ || top + height > height_) return lowest;
        // A height of 20 gets a shelf of 24, which later bitmaps of similar height can join. The
        // limit to the room left lets a page made for one bitmap hold exactly that bitmap.
        const int rounded = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
        return &shelves_.emplace_back(Shelf{top, std::min(rounded, height_ - top), 0});
    }

    SdlPtr<SDL_Texture> texture_;
    int width_;
    int height_;
    std::vector<Shelf> shelves_;
};

Atlas::Atlas(SDL_Renderer& renderer, Rasterizer early) : renderer_(renderer), rasterizer_(std::move(early)) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame(int frameHeight, bool exact) {
    pageHeight_ = frameHeight <= kTallestSmallFrame ? kPageWidth / 2 : kPageWidth;
    // This runs before the counter moves on, so that `frame_` still means the frame just ended and
    // the pages it used are kept.
    Trim();
    rasterizer_.Trim();
    ++frame_;
    exact_ = exact;
    usedStandIn_ = startedAfresh_ = false;
}

bool Atlas::Lacks(const std::shared_ptr<const Artwork>& artwork, Tone tone, int width) {
    return !Usable(EntryFor(artwork, tone), width);
}

Atlas::Region Atlas::Find(const std::shared_ptr<const Artwork>& artwork, Tone tone, int width) {
    const Raster& raster = Choose(EntryFor(artwork, tone), *artwork, tone, width);
    raster.page->lastUsed = frame_;
    return raster.region;
}

Atlas::Entry& Atlas::EntryFor(const std::shared_ptr<const Artwork>& artwork, Tone tone) {
    Entry& entry = entries_[{artwork.get(), tone}];
    // An address can be used again once its artwork is gone. The expired pointer shows this, and
    // the entry then starts without the old rasters and wishes.
    if (entry.artwork.expired()) entry = {artwork};
    return entry;
}

const Atlas::Raster* Atlas::Usable(Entry& entry, int width) {
    const auto nearest = std::ranges::min_element(
        entry.rasters, {}, [width](const Raster& raster) { return std::abs(raster.width - width); });
    if (nearest == entry.rasters.end()) return nullptr;
    if (nearest->width == width) return &*nearest;
    const bool nearEnough = nearest->width >= width * kSmallestStandIn && nearest->width <= width * kLargestStandIn;
    return nearEnough && !exact_ && !HasSettled(entry, width) ? &*nearest : nullptr;
}

const Atlas::Raster& Atlas::Choose(Entry& entry, const Artwork& artwork, Tone tone, int width) {
    if (const Raster* usable = Usable(entry, width)) {
        usedStandIn_ = usedStandIn_ || usable->width != width;
        return *usable;
    }
    // `Upload` may empty the shared pages and so erase rasters from this very entry. It has
    // finished by the time `emplace_back` touches the vector.
    return entry.rasters.emplace_back(Upload(rasterizer_.Take(artwork, tone, width), width));
}

bool Atlas::HasSettled(Entry& entry, int width) const {
    // A wish that missed the previous frame is dropped, so a gap starts the count again. A width
    // first wanted in frame 10 settles in frame 14. Asking twice within a frame changes nothing.
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.last < frame_ - 1; });
    const auto found = std::ranges::find(entry.wishes, width, &Wish::width);
    Wish& wish = found != entry.wishes.end() ? *found : entry.wishes.emplace_back(Wish{width, frame_, frame_});
    wish.last = frame_;
    return wish.last - wish.first >= kFramesToSettle;
}

Atlas::Raster Atlas::Upload(const Bitmap& bitmap, int width) {
    const PixelBox ink = InkOf(bitmap);
    const auto [page, corner] = Store(WithGutter(bitmap, ink));
    const Affine toBitmap = Affine::From(Vec2(0, bitmap.height), 0, Vec2(bitmap.width, -bitmap.height));
    // The 1 steps over the gutter: with the corner at (100, 40) and ink from (3, 5), bitmap pixel
    // (3, 5) lands at (101, 41).
    const Affine toPage = Affine::From(Vec2(corner + 1 - ink.low) / page->Size(), 0, 1.f / page->Size());
    return {width,
            page,
            {page->GetTexture(), toPage * toBitmap, toBitmap.Inverse().Bounds({ink.low, ink.high}), ++uploads_}};
}

std::pair<Atlas::Page*, Vec2i> Atlas::Store(const Bitmap& framed) {
    const bool shared = std::max(framed.width, framed.height) <= kLargestSharedSide &&
                        framed.width * framed.height <= kLargestSharedArea;
    if (shared) {
        for (const auto& page : pages_) {
            if (!page->shared) continue;
            if (const auto corner = page->Add(framed)) return {page.get(), *corner};
        }
        // Shapes that alternate between two pages cost a draw call each, and most of a full page is no longer shown.
        // So another page is added only for a frame that needs it all.
        if (!startedAfresh_) {
            startedAfresh_ = true;
            for (const auto& page : pages_) {
                if (page->shared) Empty(*page);
            }
            // The flag is set now, so this goes one level deep at most.
            return Store(framed);
        }
    }
    const Vec2i size = shared ? Vec2i(kPageWidth, pageHeight_) : Vec2i(framed.width, framed.height);
    Page& page = *pages_.emplace_back(std::make_unique<Page>(renderer_, size.x, size.y, shared));
    // A new page has room for it: a shared one is at least 1024 high once `BeginFrame` has run,
    // and one of its own has the bitmap's exact size.
    return {&page, page.Add(framed).value()};
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : pages_) bytes += page->Bytes();
    return bytes;
}

void Atlas::Trim() {
    // Enough for the backdrop of the screen that the player has just left.
    const size_t spareBytes = sizeof(Pixel) * kPageWidth * pageHeight_ / 3;
    std::ranges::stable_sort(pages_, std::greater(), [](const auto& page) { return page->lastUsed; });
    size_t idleBytes = 0;
    for (auto& page : pages_) {
        if (page->lastUsed == frame_) continue;
        idleBytes += page->Bytes();
        // The sum only grows, so after the first page over the limit the remaining idle ones go as
        // well. A shared page exceeds the limit by itself, so an idle one is never kept.
        if (idleBytes <= spareBytes) continue;
        Empty(*page);
        page.reset();
    }
    if (std::erase(pages_, nullptr) > 0 || startedAfresh_) {
        std::erase_if(entries_, [](const auto& item) { return item.second.rasters.empty(); });
    }
}

void Atlas::Empty(Page& page) {
    page.Clear();
    for (auto& [key, entry] : entries_) {
        std::erase_if(entry.rasters, [&](const Raster& raster) { return raster.page == &page; });
    }
}

}  // namespace pelora
