#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace pelora {

class Artwork;

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), top row first. Copies are cheap and share their
/// pixels until one of them is given new ones; two textures are equal when they share them.
class Texture {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;

    Texture() = default;
    /// A transparent texture. Throws `std::invalid_argument` unless both sides are from 1 to `kMaxSide`.
    Texture(int width, int height);
    /// Also throws when there are not exactly enough bytes for the size.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    /// Reads the bytes of a PNG or JPEG file; gives nothing when they are neither, or damaged.
    static std::optional<Texture> Decode(std::string_view file);
    /// The bytes of a PNG file. Throws for an empty texture.
    std::string EncodePng() const;

    bool Empty() const { return !data_; }
    int Width() const;
    int Height() const;

    std::span<const std::uint8_t> Pixels() const;
    /// Counted from the top left corner. Throws `std::out_of_range` outside the texture.
    Color PixelAt(int x, int y) const;

    std::shared_ptr<const Artwork> AsArtwork() const;

    bool operator==(const Texture&) const = default;

private:
    class Data;
    std::shared_ptr<const Data> data_;
};

/// Something that is drawn into, and whose pixels can be read back.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual Texture ReadPixels() = 0;
};

}  // namespace pelora
