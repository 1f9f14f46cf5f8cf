#pragma once

#include "screens/collection/ui_collection.h"
#include "ui/theme/placed.h"

namespace pelora {

void RegisterCollectionPopup();

namespace theme {

/// The six donuts as cards, in two columns.
Placed<UICollection> CollectionList(Node& parent, Vec2 cardSize);

/// Gives a button the badge that says a donut can be upgraded.
Placed<Node> CollectionBadge(Node& button);

}  // namespace theme
}  // namespace pelora
