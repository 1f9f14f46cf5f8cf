/*
 * Draws items from weighted tables and keeps an index of the items by kind. `Init` builds that
 * index out of pointers into `items`, so a change to that vector has to be followed by another
 * `Init`, as in `RemoveItemByDefinition`; the finders by kind and by unlock condition read the
 * index. A draw starts in `DoRandom`, which filters the entries, picks one by weight and goes on
 * into a sub-table when the pick names one.
 */
#include "definitions/items/item_asset.h"

#include "definitions/features/unlock_content_asset.h"
#include "engine/data/random.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

/// Falls back on the lightest candidate when the draw lands on the very end, or nothing has any weight.
const RandomContentDetail& PickByWeight(std::vector<const RandomContentDetail*> candidates) {
    // Puts the lightest candidate at the front, where the fallback at the end takes it.
    ListExt::SortAsc(candidates, &RandomContentDetail::weight);
    float total = 0;
    for (const RandomContentDetail* candidate : candidates) total += static_cast<float>(candidate->weight);

    // With weights 20, 30 and 50 the total is 100; a draw of 45 is not below 20 but is below 20 +
    // 30, so the entry of weight 30 is picked.
    const float draw = Random::Ins().Float(0, total);
    float sum = 0;
    for (const RandomContentDetail* candidate : candidates) {
        sum += static_cast<float>(candidate->weight);
        if (draw < sum) return *candidate;
    }
    return *candidates.front();
}

}  // namespace

const ItemDetail* RandomContentDetail::Item() const {
    return ItemAsset::Ins().Find(contentId);
}

const RandomContentDetail* RandomDetail::DoRandom(const std::function<bool(int)>& heldUnlocked) const {
    std::vector<const RandomContentDetail*> candidates;
    for (const RandomContentDetail& entry : randoms) {
        // The predicate is asked about items only. The `contentId` of a sub-table names a table,
        // whose own entries are tested when the draw reaches it.
        if (entry.type == RandomContentType::SubRandom || heldUnlocked(entry.contentId)) candidates.push_back(&entry);
    }
    // `PickByWeight` ends by reading the front of the list, so it must not get an empty one.
    if (candidates.empty()) return nullptr;

    const RandomContentDetail& picked = PickByWeight(std::move(candidates));
    if (picked.type != RandomContentType::SubRandom) return &picked;
    const RandomDetail* table = ItemAsset::Ins().FindRandomDetail(picked.contentId);
    // The same predicate goes down with the draw, and the nested result comes back unchanged: the
    // caller gets the item's entry, not the one that led to the sub-table.
    return table ? table->DoRandom(heldUnlocked) : nullptr;
}

void ItemAsset::Init() {
    definitionItemsMap_.clear();
    // Items of unknown kinds have to go first, because the loop below dereferences the definition
    // of each item that is left.
    std::erase_if(items, [this](const ItemDetail& item) { return !FindDefinition(item.definitionId); });
    for (const ItemDetail& item : items) GetOrCreateList(*FindDefinition(item.definitionId)).push_back(&item);
}

void ItemAsset::Clear() {
    definitionItemsMap_.clear();
    items.clear();
}

void ItemAsset::RemoveItemByDefinition(const ItemDefinition& definition) {
    std::erase_if(items, [&](const ItemDetail& item) { return item.definitionId == definition.id; });
    // Erasing shifts the remaining items within the vector, so the pointers in the index must be
    // collected again.
    Init();
}

ItemAsset::Items ItemAsset::FindByDefinition(const ItemDefinition* definition, const Predicate& predicate) const {
    if (!definition) return {};
    // An empty predicate accepts every item of the kind.
    return ListExt::FindAll(GetOrCreateList(*definition),
                            [&](const ItemDetail* item) { return !predicate || predicate(*item); });
}

ItemAsset::Items ItemAsset::FindByUnlockCondition(const UnlockConditionDetail& condition) const {
    Items found;
    for (const auto& [definitionId, itemsOfKind] : definitionItemsMap_) {
        // The flag belongs to the kind, so one test skips its whole list.
        if (!FieldOf(FindDefinition(definitionId), &ItemDefinition::unlockedByProgress)) continue;
        for (const ItemDetail* item : itemsOfKind) {
            if (item->unlockContentId == condition.id) found.push_back(item);
        }
    }
    return found;
}

void RandomContentDetail::Fields(FieldList& f) {
    f("itemDefinitionId", itemDefinitionId);
    f("contentId", contentId);
    f("type", type);
    f("stats", stats);
    f("weight", weight);
    f("probability", probability);
}

void RandomDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    if (f.Loading()) displayName = name;
    f("displayName", displayName);
    f("icon", icon);
    f("randoms", randoms);
    f("itemFilter", itemFilter);
}

void ItemAsset::Fields(FieldList& f) {
    f("definitions", definitions);
    f("items", items);
    f("itemRandoms", itemRandoms);
}

}  // namespace pelora
