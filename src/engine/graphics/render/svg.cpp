#include "engine/graphics/render/svg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <SDL_image.h>

#include "engine/graphics/render/sdl_handles.h"

namespace pelora {
namespace {

std::string_view RootTag(std::string_view document) {
    const size_t start = document.find("<svg");
    if (start == std::string_view::npos) return {};
    return document.substr(start, document.find('>', start) - start);
}

/// The numbers that an attribute's value starts with; the missing ones are zero.
std::array<float, 4> Numbers(std::string_view tag, const std::string& attribute) {
    std::array<float, 4> numbers{};
    const std::string key = attribute + "=";
    size_t at = tag.find(key);
    // "stroke-width" is not "width".
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(key, at + 1);
    }
    if (at == std::string_view::npos) return numbers;

    const char* const end = tag.data() + tag.size();
    const char* next = std::min(tag.data() + at + key.size() + 1, end);
    for (float& number : numbers) {
        while (next != end && *next == ' ') ++next;
        next = std::from_chars(next, end, number).ptr;
    }
    return numbers;
}

class SvgArtwork : public Artwork {
public:
    SvgArtwork(std::string document, Vec2 size, SliceBorder border)
        : Artwork(size, border), document_(std::move(document)) {}

    Bitmap Rasterize(int width) const override {
        SDL_RWops* stream = SDL_RWFromConstMem(document_.data(), static_cast<int>(document_.size()));
        const SdlPtr<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, 0));
        SDL_RWclose(stream);
        if (!surface) ThrowSdlError("rasterise a picture");

        // The rasteriser rounds the size up, which leaves a last row or column that is only partly covered. It would
        // show as a seam along a picture that is painted to its edge.
        const int height = static_cast<int>(width * Size().y / Size().x + 0.01f);
        Bitmap bitmap(std::min(width, surface->w), std::clamp(height, 1, surface->h));
        for (int y = 0; y < bitmap.height; ++y) {
            bitmap.SetRow(y, static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch);
        }
        return bitmap;
    }

    bool RasterizesOnAnyThread() const override { return true; }

private:
    std::string document_;
};

}  // namespace

std::shared_ptr<const Artwork> ParseSvg(std::string document) {
    const std::string_view root = RootTag(document);
    const Vec2 size(Numbers(root, "width")[0], Numbers(root, "height")[0]);
    if (!(size.x > 0 && size.y > 0)) return nullptr;
    const auto [left, top, right, bottom] = Numbers(root, "data-slice");
    return std::make_shared<SvgArtwork>(std::move(document), size, SliceBorder{left, top, right, bottom});
}

}  // namespace pelora
