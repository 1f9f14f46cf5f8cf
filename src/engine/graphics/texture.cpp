/*
 * Keeps a picture as a block of RGBA bytes that textures share through a pointer to constant data.
 * Each way of making a filled texture ends in the constructor that takes the bytes, which checks
 * the size and the byte count before it allocates the shared block. The same block serves as
 * artwork for the renderer, and SDL surfaces stand in between only while a file is decoded or
 * encoded.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/render/artwork.h"
#include "engine/graphics/render/sdl_handles.h"

namespace pelora {
namespace {

bool IsValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Texture::kMaxSide && height <= Texture::kMaxSide;
}

// Throws on a bad size before multiplying, so the product stays within 8192 * 8192 * 4 bytes.
size_t ByteCount(int width, int height) {
    if (!IsValidSize(width, height)) throw std::invalid_argument(fmt::format("Bad texture size {}x{}", width, height));
    return static_cast<size_t>(width) * height * Texture::kBytesPerPixel;
}

// Makes each pixel the mean of a 2x2 block. An odd last row or column is dropped: 5x3 becomes 2x1.
// Both sides must be at least 2, or the result has no pixels.
Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = source.At(2 * x, 2 * y).*channel + source.At(2 * x + 1, 2 * y).*channel +
                                source.At(2 * x, 2 * y + 1).*channel + source.At(2 * x + 1, 2 * y + 1).*channel;
                // Adding 2 rounds to the nearest: a sum of 7 gives 2, where plain division would
                // give 1.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// A stream that appends all that is written to a string.
SDL_RWops StreamInto(std::string& file) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    // Writing only appends, so the position is the end whatever offset is asked for. SDL also
    // finds the current position through this call.
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    return stream;
}

}  // namespace

class Texture::Data : public Artwork {
public:
    Data(int width, int height, std::vector<std::uint8_t> bytes)
        : Artwork(Vec2(width, height)), width(width), height(height), bytes(std::move(bytes)) {}

    // Halves the picture while it is at least twice as wide as wanted, and never enlarges it. For
    // a wanted width of 200, a width of 1000 goes to 500 and then 250, where it stops because 250
    // is below 400. The height test keeps a flat picture from shrinking to no rows.
    Bitmap Rasterize(int wantedWidth) const override {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) bitmap.SetRow(y, &bytes[static_cast<size_t>(y) * width * kBytesPerPixel]);
        while (bitmap.width >= 2 * wantedWidth && bitmap.height >= 2) bitmap = Halved(bitmap);
        return bitmap;
    }

    bool RasterizesOnAnyThread() const override { return true; }

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

// The bytes start at zero, which makes each pixel transparent black.
Texture::Texture(int width, int height) : Texture(width, height, std::vector<std::uint8_t>(ByteCount(width, height))) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels) {
    if (pixels.size() != ByteCount(width, height)) {
        throw std::invalid_argument(fmt::format("{} bytes do not make a {}x{} texture", pixels.size(), width, height));
    }
    data_ = std::make_shared<const Data>(width, height, std::move(pixels));
}

std::optional<Texture> Texture::Decode(std::string_view file) {
    // The bytes may come from the network, so only the two decoders that are needed get to see them.
    const auto load = file.starts_with("\x89PNG")    ? IMG_LoadPNG_RW
                      : file.starts_with("\xFF\xD8") ? IMG_LoadJPG_RW
                                                     : nullptr;
    if (!load) return std::nullopt;

    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    const SdlPtr<SDL_Surface> decoded(load(stream));
    // The loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    // An oversized picture ends here as an empty result; further on, `ByteCount` would throw
    // instead.
    if (!decoded || !IsValidSize(decoded->w, decoded->h)) return std::nullopt;

    // `RGBA32` names the order of the bytes in memory, so red comes first on any processor.
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copies the rows as one block, which relies on a pitch of exactly four bytes a pixel.
    return Texture(rgba->w, rgba->h, {bytes, bytes + ByteCount(rgba->w, rgba->h)});
}

std::string Texture::EncodePng() const {
    if (Empty()) throw std::logic_error("An empty texture cannot be encoded");
    // The surface borrows the texture's pixels without copying or freeing them, and saving only
    // reads them.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels().data()), Width(), Height(), 32,
                                           Width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    std::string file;
    SDL_RWops stream = StreamInto(file);
    // The 0 tells SDL not to close the stream, which lives on the stack and has no close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) ThrowSdlError("encode a PNG");
    return file;
}

int Texture::Width() const {
    return data_ ? data_->width : 0;
}

int Texture::Height() const {
    return data_ ? data_->height : 0;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (Empty()) return {};
    return data_->bytes;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw std::out_of_range(fmt::format("Pixel {},{} is outside a {}x{} texture", x, y, Width(), Height()));
    }
    // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const auto pixel = Pixels().subspan((static_cast<size_t>(y) * Width() + x) * kBytesPerPixel);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

// Shares ownership, so the artwork stays valid after this texture is gone. Null for an empty
// texture.
std::shared_ptr<const Artwork> Texture::AsArtwork() const {
    return data_;
}

}  // namespace pelora
