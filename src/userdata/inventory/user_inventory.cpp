/*
 * Owns the player's items and chest keys, and finds or makes items for the templates in the
 * header. `items_` is keyed by item id: an ordinary item sits under its detail's id, a distinct
 * one under an id given or drawn. `Obtain` chooses between the two, and `CreateOrdinary` and
 * `CreateDistinct` make them with `NewItem`. `OnLoad` has to run first, as it drops the items
 * whose definition is gone, and helpers such as `WaitsFor` read `Definition()` unchecked.
 */
#include "userdata/inventory/user_inventory.h"

#include <algorithm>
#include <stdexcept>

#include "definitions/features/unlock_content_asset.h"
#include "definitions/settings/global_config.h"
#include "foundation/helpers/code_module_helper.h"

namespace pelora {
namespace {

const ItemDetail& NotNull(const ItemDetail* detail) {
    if (!detail) throw std::invalid_argument("Can not FindOrCreate. ItemDetail is null.");
    return *detail;
}

std::unique_ptr<Item> NewItem(const ItemDetail& detail) {
    const ItemDefinition* definition = detail.Definition();
    std::unique_ptr<Item> item = definition ? CodeModuleHelper::CreateInstance<Item>(definition->name) : nullptr;
    return item ? std::move(item) : std::make_unique<Item>();
}

/// The ordinary item counts among the distinct ones only when its kind tells items apart by their stats.
bool CountsAsDistinct(const Item& item) {
    return item.Id() != item.DetailId() || std::ranges::any_of(item.Definition()->stats, &StatDefinition::distinct);
}

bool WaitsFor(const Item& item, const UnlockConditionDetail& condition) {
    // Both the player's lock and the definition's flag must stand, so an item already unlocked is
    // not answered twice.
    if (!item.Locked() || !item.Definition()->unlockedByProgress) return false;
    const auto* content = item.Detail()->UnlockContent();
    return content && content->UnlockCondition() && content->UnlockCondition()->id == condition.id;
}

}  // namespace

UserInventory::DetailRef::DetailRef(const ItemDetail* detail) : detail(NotNull(detail)) {}

const ItemDetail& UserInventory::DetailRef::Require(int itemDetailId) {
    if (const ItemDetail* detail = ItemAsset::Ins().Find(itemDetailId)) return *detail;
    throw std::invalid_argument(
        fmt::format("Can not FindOrCreate. ItemDetailId {} is not exist in assets", itemDetailId));
}

void UserInventory::Fields(FieldList& f) {
    f("items", items_);
    f("chestKeys", chestKeys_);
}

void UserInventory::OnLoad() {
    EraseIf(items_, [](const auto& entry) { return !entry.second || !entry.second->Definition(); });
    // The cloud handlers are added further down, so the items made here are not sent one by one.
    for (const ItemDetail& detail : ItemAsset::Ins().items) {
        if (detail.active && !items_.contains(detail.id)) CreateOrdinary(detail);
    }
    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    onItemCreated.Add(this, &UserInventory::WriteItem);
    onItemUpdated.Add(this, &UserInventory::WriteItem);
    onChestKeyUpdated.Add(this, &UserInventory::WriteChestKey);
}

ChestKey& UserInventory::FindOrCreateChestKey(int chestId) {
    // The first `chestId` is the map's key and the second goes to the `ChestKey` constructor. A
    // key that exists is left as it is.
    return Ins().chestKeys_.try_emplace(chestId, chestId).first.value();
}

std::vector<ChestKey*> UserInventory::ChestKeys() {
    std::vector<ChestKey*> all;
    for (auto key = chestKeys_.begin(); key != chestKeys_.end(); ++key) all.push_back(&key.value());
    return all;
}

const ItemDefinition* UserInventory::DefinitionNamedLike(const std::type_info& type) {
    return ItemAsset::Ins().FindDefinition(ShortClassName(type));
}

Item* UserInventory::ById(int itemId) const {
    const auto* item = FindValue(items_, itemId);
    return item ? item->get() : nullptr;
}

Item* UserInventory::FindDistinct(int detailId, const DistinctStats& stats, const DistinctEnums& enums) const {
    for (const auto& [id, item] : items_) {
        if (item->DetailId() == detailId && CountsAsDistinct(*item) && item->Matches(stats, enums)) return item.get();
    }
    return nullptr;
}

Item& UserInventory::Obtain(const ItemDetail& detail, const DistinctStats& stats, const DistinctEnums& enums) {
    // Without filters the detail's ordinary item is meant, and is made if missing, as for an
    // inactive detail that `OnLoad` passed over.
    if (stats.empty() && enums.empty()) return items_.contains(detail.id) ? *ById(detail.id) : CreateOrdinary(detail);
    if (Item* owned = FindDistinct(detail.id, stats, enums)) return *owned;

    // The wanted values are laid over the configured ones without a notice, so that a later call
    // with the same filters finds a match instead of making another item.
    Item& item = *CreateDistinct(detail, 0);
    item.SetStats(stats);
    item.SetEnums(enums);
    return item;
}

Item& UserInventory::CreateOrdinary(const ItemDetail& detail) {
    // Replaces whatever stands under the id, so callers first check that it is free.
    Item& item = *(items_[detail.id] = NewItem(detail));
    item.Init(detail);
    onItemCreated(item);
    return item;
}

Item* UserInventory::CreateDistinct(const ItemDetail& detail, int customId) {
    if (customId != 0 && items_.contains(customId)) {
        Log::Error("Item with Id {} exists", customId);
        return nullptr;
    }
    std::unique_ptr<Item> item = NewItem(detail);
    // A custom id is known to be free here, so it passes at once; a drawn one is drawn again until
    // no item has it.
    do {
        item->InitDistinct(detail, customId);
    } while (items_.contains(item->Id()));
    const int itemId = item->Id();
    return (items_[itemId] = std::move(item)).get();
}

std::vector<Item*> UserInventory::UnlockItems(const UnlockConditionDetail* condition) {
    std::vector<Item*> unlocked;
    if (!condition) return unlocked;
    // Collected before the first unlock, because `Unlock` calls listeners, which must not change
    // the map in the middle of this loop.
    for (const auto& [id, item] : items_) {
        if (WaitsFor(*item, *condition)) unlocked.push_back(item.get());
    }
    for (Item* item : unlocked) item->Unlock();
    return unlocked;
}

}  // namespace pelora
