#pragma once

#include <vector>

#include "engine/core/template.h"
#include "screens/collection/collection_item.h"
#include "screens/popup.h"

namespace pelora {

/// Lists the donuts, the lowest-scoring first, and brings them up to date each time it is enabled.
class UICollection : public Component {
public:
    Template collectionItemPrefab;
    Handle<Node> parentTransform;
    std::vector<Handle<CollectionItem>> uiCollectionItems;

    void OnCreate() override;
    void OnEnable() override;
};

/// The collection during a run. It holds the same list as the main screen's page.
class CollectionPopup : public Popup {
public:
    static constexpr char kName[] = "CollectionPopup";

    static CollectionPopup& Show() { return BasePopup::Show<CollectionPopup>(kName, PopupShowMethod::NO_QUEUE); }
};

/// Shows a badge while any donut can be upgraded.
class UICollectionNode : public Component {
public:
    void SetActiveNotiNode(bool active) { collectionBtnNotiNode->SetActive(active); }

    Handle<Node> collectionBtnNotiNode;

    void OnEnable() override;
};

}  // namespace pelora
