/*
 * Resolves shops, their kinds and their layer entries, removes a shop together with its kind, and
 * names the fields that a FieldList visits. A shop points at its kind through `definitionId`, and
 * the two removals follow that link from opposite ends.
 */
#include "definitions/features/shop_asset.h"

#include "definitions/layers/layer_asset.h"

namespace pelora {

const ShopDefinition* ShopDefinition::Find(int id) {
    return ShopAsset::Ins().FindShopDefinition(id);
}

const ShopDetail* ShopAsset::FindShop(const ShopDefinition& definition) const {
    return FindBy(groups, &ShopDetail::definitionId, definition.id);
}

// Null without a layer, and also for a shop whose `layerEnabled` is off, even if the layer holds
// an entry for it.
const ShopLayer* ShopAsset::GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const {
    return layer && shop.layerEnabled ? FindBy(layer->shops, &ShopLayer::shopId, shop.id) : nullptr;
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
    // Looked up first, because `shop` may refer to the very record that RemoveGroup takes out, and
    // `definitionId` must be read before that.
    const ShopDefinition* kind = FindShopDefinition(shop.definitionId);
    RemoveGroup(shop.id);
    EraseRecord(shopDefinitions, kind);
}

void ShopAsset::RemoveShop(const ShopDefinition& definition) {
    if (const ShopDetail* shop = FindShop(definition)) RemoveGroup(shop->id);
    EraseRecord(shopDefinitions, FindShopDefinition(definition.id));
}

void ShopDefinition::Fields(FieldList& f) {
    BaseDefinition::Fields(f);
    f("type", type);
    f("itemDefinitionId", itemDefinitionId);
}

void ShopRotateConfig::Fields(FieldList& f) {
    f("enabled", enabled);
    f("maxSlot", maxSlot);
    f("period", period);
}

void ShopDetail::Fields(FieldList& f) {
    BaseDetail::Fields(f);
    // Must follow the base fields, which bring in `name`. The name then stands as the display name
    // wherever the next visit assigns nothing.
    if (f.Loading()) displayName = name;
    f("displayName", displayName);
    f("refreshConfig", refreshConfig);
    f("type", type);
    f("prefab", prefab);
    f("activeOnLoad", activeOnLoad);
    f("replacePrefab", replacePrefab);
    f("layerEnabled", layerEnabled);
    f("sync", sync);
    f("removeItemOutStock", removeItemOutStock);
}

void ShopItemDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("shopId", shopId);
    f("icon", icon);
    f("filteredId", filteredId);
    f("contentId", contentId);
    f("contentValue", contentValue);
    f("quantity", quantity);
    f("slot", slot);
    f("prefab", prefab);
    f("kind", kind);
    f("type", type);
    f("price", price);
    f("trackingId", trackingId);
}

void ShopAsset::Fields(FieldList& f) {
    BaseGroupAsset::Fields(f);
    LayeredAsset::Fields(f);
    f("shopDefinitions", shopDefinitions);
}

}  // namespace pelora
