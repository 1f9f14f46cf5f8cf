#pragma once

namespace pelora {

inline constexpr const char* kBootScene = "Boot";

void RegisterScenes();

}  // namespace pelora
