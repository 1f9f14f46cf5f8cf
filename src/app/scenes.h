/*
 * Names the two scenes and declares the call that registers their builders.
 */
#pragma once

namespace pelora {

inline constexpr char kBootScene[] = "Boot";
inline constexpr char kMainScene[] = "Main";

void RegisterScenes();

}  // namespace pelora
