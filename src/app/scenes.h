#pragma once

namespace pelora {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kMainScene = "Main";

void RegisterScenes();

}  // namespace pelora
