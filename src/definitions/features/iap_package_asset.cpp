/*
 * Maps the store's offers, groups and triggers to content keys, and answers two lookups: which
 * offer a product id belongs to, and which layer entry applies to an offer group. The first
 * depends on `GlobalConfig`, since that chooses the id an offer is sold under.
 */
#include "definitions/features/iap_package_asset.h"

#include "definitions/layers/layer_asset.h"
#include "definitions/settings/global_config.h"

namespace pelora {
namespace {

// A null layer gives null, so callers can pass the result of `GetLayerById` straight in.
const IAPPackageGroupLayer* GroupIn(const LayerDetail* layer, int groupId) {
    return layer ? FindBy(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId) : nullptr;
}

}  // namespace

// The setting is read on every call, so `Find` follows a change of it at once; the reference
// points into this package.
const std::string& IAPPackage::ProductId() const {
    return GlobalConfig::Ins().unifyProductId ? productId : androidProductId;
}

const IAPPackage* IAPPackageAsset::Find(std::string_view productId) const {
    // Most offers have an empty promotion id, which a purchase without a product must not match.
    if (productId.empty()) return nullptr;
    // The first match in list order wins, and both ids of one package are tested before the next
    // package. If the first package has "gem_sale" as its promotion id and the second sells under
    // "gem_sale", the first is returned.
    for (const IAPPackage& package : datas) {
        if (package.ProductId() == productId || package.promotionProductId == productId) return &package;
    }
    return nullptr;
}

// The link belongs to the group's entry, not to the whole layer, and keeps the group id. If group
// 7 in layer 2 links to layer 5, the result is group 7 of layer 5, whose own link is ignored. When
// layer 5 has no entry for group 7 the result is null, not the entry of layer 2.
const IAPPackageGroupLayer* IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
    const IAPPackageGroupLayer* group = GroupIn(GetLayerById(layerId), groupId);
    return group && group->iapLinkedLayer != kNoId ? GroupIn(GetLayerById(group->iapLinkedLayer), groupId) : group;
}

void IAPPackage::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("groupId", groupId);
    f("type", type);
    f("productId", productId);
    f("androidProductId", androidProductId);
    f("iosProductId", iosProductId);
    f("effectiveValue", effectiveValue);
    f("icon", icon);
    f("displayName", displayName);
    f("description", description);
    f("customPrefab", customPrefab);
    f("quantity", quantity);
    f("activeOnLoad", activeOnLoad);
    f("free", free);
    f("promotedOnActive", promotedOnActive);
    f("randomOnActive", randomOnActive);
    f("showAlways", showAlways);
    f("promotionProductId", promotionProductId);
    f("promotionTitle", promotionTitle);
    f("promotionDescription", promotionDescription);
    f("promotionIcon", promotionIcon);
    f("promotionDuration", promotionDuration);
    f("decorBackground", decorBackground);
    f("decorContent", decorContent);
    f("saleOff", saleOff);
    f("useMultiRewards", useMultiRewards);
    f("rewards", rewards);
    f("trackingId", trackingId);
}

void RefreshConfig::Fields(FieldList& f) {
    f("enabled", enabled);
    f("limit", limit);
    f("period", period);
}

void IAPPackageGroup::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("x2FirstBuy", x2FirstBuy);
    f("refreshConfig", refreshConfig);
    f("layerEnabled", layerEnabled);
    f("sync", sync);
}

void IAPTriggerTargetedContent::Fields(FieldList& f) {
    f("name", name);
    f("userStats", userStats);
    f("contents", contents);
}

// The comparison's keys come from the base and lie flat beside `scope`, which says where the
// compared value is taken from.
void IAPTriggerCondition::Fields(FieldList& f) {
    ComparableValueInt::Fields(f);
    f("scope", scope);
}

void IAPTrigger::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("locationId", locationId);
    f("frequences", frequences);
    f("sessionEvent", sessionEvent);
    f("triggerType", triggerType);
    f("userTargeted", userTargeted);
    f("nonTargetedPackageIds", nonTargetedPackageIds);
    f("targetedContents", targetedContents);
    f("conditions", conditions);
    f("actions", actions);
}

void IAPPackageAsset::Fields(FieldList& f) {
    BaseGroupAsset::Fields(f);
    LayeredAsset::Fields(f);
    f("triggers", triggers);
}

}  // namespace pelora
