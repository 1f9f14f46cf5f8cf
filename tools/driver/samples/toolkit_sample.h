#pragma once

namespace pelora {

/// Registers "ToolkitSample", a screen with every widget of the toolkit in the theme's look, and the popup that it
/// opens. The label named "Echo" says what the player last did.
void AddToolkitSample();

}  // namespace pelora
