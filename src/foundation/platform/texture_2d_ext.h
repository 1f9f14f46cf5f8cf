#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/routines/task.h"

/// Textures from render targets, files and the web. File names are appended to their folder, so they begin with "/".
/// A file that cannot be read or written throws.
namespace pelora::Texture2DExt {

Texture ToTexture(RenderTarget& renderTarget);
Texture& Apply(RenderTarget& renderTarget, Texture& texture);

/// As a PNG file in the player's data folder; missing folders are made.
void WriteToFile(const Texture& texture, std::string_view filename);
/// The same in the content folder.
void SaveToAsset(const Texture& texture, std::string_view filename);
Texture CreateFromFile(std::string_view filename);

/// Never fails: gives nothing when no picture arrives.
Task<std::optional<Texture>> CreateFromURL(std::string url);

Sprite CreateSprite(Texture texture);

}  // namespace pelora::Texture2DExt
