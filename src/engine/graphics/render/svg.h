#pragma once

#include <memory>
#include <string>

#include "engine/graphics/render/artwork.h"

namespace pelora {

/// The artwork of an SVG document. Only the root element is read here, for its `width`, `height` and optional
/// `data-slice="left top right bottom"`; the drawing itself waits until it is shown. Null when the root has no size.
std::shared_ptr<const Artwork> ParseSvg(std::string document);

}  // namespace pelora
