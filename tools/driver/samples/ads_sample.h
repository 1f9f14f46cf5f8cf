#pragma once

namespace pelora {

/// Registers "AdsSample", a screen with every ad widget.
void AddAdsSample();

}  // namespace pelora
