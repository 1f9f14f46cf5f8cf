/*
 * Builds items from their kinds and views from items. The constructor copies the kind's defaults
 * into the item, while settings such as the unlock flag and the view's template are read from the
 * kind at each call. `UIPrefab` wraps the kind's template in one that also names the node and
 * hands it the item, and keeps an example under a node that all items share.
 */
#include "definitions/items/item_detail.h"

#include "definitions/features/unlock_content_asset.h"
#include "definitions/items/item_asset.h"

namespace pelora {
namespace {

/// The object under which the items' views are kept.
struct ItemViewShelf : PerWorld<ItemViewShelf> {
    Handle<Node> node;

    Node& Get() {
        // Made on first use, and again if the handle has become empty.
        if (!node) {
            node = Node::Create("UI Item Prefabs");
            node->SurviveSceneLoads();
        }
        return *node;
    }
};

}  // namespace

const ItemDefinition* ItemDefinition::Find(int id) {
    return ItemAsset::Ins().FindDefinition(id);
}

// Each column of the kind yields one detail here. The lists are the item's own from then on, so a
// column added to the kind later does not appear in existing items by itself.
ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition),
      initAmount(definition.init),
      capacity(definition.capacity),
      stats(definition.stats.begin(), definition.stats.end()),
      refs(definition.refs.begin(), definition.refs.end()),
      attributes(definition.attributes.begin(), definition.attributes.end()),
      assetReferences(definition.assetRefs.begin(), definition.assetRefs.end()),
      enums(definition.enums.begin(), definition.enums.end()) {}

const UnlockContentDetail* ItemDetail::UnlockContent() const {
    // The kind's flag is tested before the stored id, so an item that still holds an id answers
    // null while its kind is not unlocked by progress.
    if (!FieldOf(Definition(), &ItemDefinition::unlockedByProgress)) return nullptr;
    return UnlockContentAsset::Ins().FindContent(unlockContentId);
}

void ItemDetail::SetUnlockContent(const UnlockContentDetail* content) {
    // Null resets the id to `kNoId`. The kind's flag is not consulted, so an id can be stored that
    // `UnlockContent` does not yet resolve.
    unlockContentId = content ? content->id : kNoId;
}

Template ItemDetail::UIPrefab() const {
    const Template* view = FieldOf(Definition(), &ItemDefinition::uiPrefab).Find();
    if (!view) return {};

    // Captures the item by address and the kind's build function by copy, so the item must still
    // exist at the same address whenever the returned template is built.
    const auto buildForItem = [this, build = view->build](Node& node) {
        // Has to run first: the search below looks for the component among the nodes that this
        // creates.
        build(node);
        node.SetName(name);
        if (auto* component = node.FindInChildren<UIItemDetail>(Search::All)) component->SetItemDetail(*this);
    };
    // Pools tell templates apart by name, which an item may share with another item or with a template.
    const Template recipe{fmt::format("{} {}", view->name, id), buildForItem};
    // Later calls make a new recipe but no second example while the handle still holds one.
    if (!example_) example_ = Instantiate(recipe, ItemViewShelf::Ins().Get());
    return recipe;
}

void ItemDefinition::Fields(FieldList& f) {
    BaseObjectDefinition::Fields(f);
    f("sellInShop", sellInShop);
    f("unlockedByProgress", unlockedByProgress);
    f("init", init);
    f("capacity", capacity);
    f("storageType", storageType);
    f("uiPrefab", uiPrefab);
    f("drawMethod", drawMethod);
    f("itemFilter", itemFilter);
    f("showDisplayName", showDisplayName);
    f("showInitAmount", showInitAmount);
    f("showCapacity", showCapacity);
    f("showExtended", showExtended);
    f("scriptableCastName", scriptableCastName);
}

void ItemDetail::Fields(FieldList& f) {
    BaseDetail::Fields(f);
    f("displayName", displayName);
    f("icon", icon);
    f("initAmount", initAmount);
    f("capacity", capacity);
    f("active", active);
    f("unlockContentId", unlockContentId);
    f("stats", stats);
    f("refs", refs);
    f("attributes", attributes);
    f("assetReferences", assetReferences);
    f("enums", enums);
    f("extendConfig", extendConfig);
}

}  // namespace pelora
