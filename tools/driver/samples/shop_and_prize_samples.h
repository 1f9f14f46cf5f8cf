#pragma once

namespace pelora {

/// Opens the shop and achievement popups on what the content has to show, and adds a screen with the buttons and
/// badges that lead to the features.
void AddShopAndPrizeSamples();

}  // namespace pelora
