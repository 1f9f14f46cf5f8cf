#pragma once

#include "engine/core/node.h"

namespace pelora {

/// The store popup.
void RegisterStorePopup();

/// Fills the body of the main screen's shop page.
void AddShopShelves(Node& body);

}  // namespace pelora
