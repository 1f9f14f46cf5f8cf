/*
 * Converts rows of plain colour bytes into the premultiplied pixels of a bitmap.
 */
#include "engine/graphics/render/artwork.h"

namespace pelora {

void Bitmap::SetRow(int y, const std::uint8_t* bytes) {
    for (Pixel& pixel : std::span(&At(0, y), width)) {
        const std::uint8_t alpha = bytes[3];
        // Adding 127 rounds to nearest: 255 at alpha 128 stays 128.
        const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        pixel = {scaled(bytes[0]), scaled(bytes[1]), scaled(bytes[2]), alpha};
        bytes += 4;
    }
}

}  // namespace pelora
