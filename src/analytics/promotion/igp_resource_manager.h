#pragma once

#include <optional>
#include <string>

#include "analytics/promotion/igp_game_info.h"
#include "engine/graphics/texture.h"
#include "engine/routines/task.h"

/// The pictures of promoted games, downloaded once and kept in the save store. Nothing here fails: a picture that
/// cannot be had is absent, and a saved one that is damaged is deleted.
namespace pelora::IGPResourceManager {

/// The two types of picture.
inline constexpr char kImage[] = "img";
inline constexpr char kIcon[] = "ic";

Task<std::optional<Texture>> LoadTextureAsync(const IGPGameInfo& game, std::string_view type);

/// Whether a copy was saved within the last seven days. An older one is deleted.
bool IsAvailableCached(const IGPGameInfo& game, std::string_view type);

/// The saved copy, however old; or else a download, which all who ask meanwhile share.
Task<std::optional<Texture>> LoadTextureFromCached(std::string key, std::string address);

void SaveToFile(std::string_view key, const Texture& texture);
std::optional<Texture> TryReadFromFile(std::string_view key);

}  // namespace pelora::IGPResourceManager
