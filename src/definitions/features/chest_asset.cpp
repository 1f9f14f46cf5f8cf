/*
 * Maps chests to content keys and decides which content a chest gives, its own or the active
 * layer's.
 */
#include "definitions/features/chest_asset.h"

#include "definitions/layers/layer_asset.h"

namespace pelora {

const ChestLayer* ChestAsset::GetChestLayer(const LayerDetail* layer, const ChestDetail& chest) const {
    return layer && chest.layerEnabled ? FindBy(layer->chests, &ChestLayer::chestId, chest.id) : nullptr;
}

// The replacement is whole: a layer entry with empty lists still hides the chest's own content,
// and nothing is merged.
const ChestContent& ChestAsset::GetActualChestContent(const ChestDetail& chest) const {
    const ChestLayer* replacement = GetChestLayer(GetActiveLayer(), chest);
    return replacement ? replacement->content : chest.content;
}

void ChestContent::Fields(FieldList& f) {
    f("currencies", currencies);
    f("items", items);
}

void ChestDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    // Must stay between the base's fields and the `displayName` key: it sets the fallback from the
    // loaded name, and when writing it must not run, or it would overwrite the real value.
    if (f.Loading()) displayName = name;
    f("displayName", displayName);
    f("icon", icon);
    f("keyIcon", keyIcon);
    f("content", content);
    f("layerEnabled", layerEnabled);
    f("trackingId", trackingId);
}

void ChestAsset::Fields(FieldList& f) {
    LayeredAsset::Fields(f);
    f("chests", chests);
}

}  // namespace pelora
