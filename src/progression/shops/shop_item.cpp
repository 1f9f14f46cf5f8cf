/*
 * Keeps what is particular to one offered item, namely its entry's id, the stock left and the
 * drawn content, and reads the rest from the entry that `detail_` points to. `Fields` does not
 * store that pointer, so a loaded item needs `SetDetail` before its content, price or icon is
 * asked for.
 */
#include "progression/shops/shop_item.h"

#include <algorithm>

#include "definitions/features/chest_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/items/item_asset.h"
#include "progression/reward_consumer.h"

namespace pelora {
namespace {

const ItemDetail* InventoryItemOf(const ShopItem& item) {
    switch (item.Detail()->type) {
        case ShopItemType::Item: return ItemAsset::Ins().Find(item.Detail()->contentId);
        // Not `ContentId()`: without a draw that falls back to the entry's own id, which for this
        // type names the random table.
        case ShopItemType::Random: return ItemAsset::Ins().Find(item.contentId);
        default: return nullptr;
    }
}

}  // namespace

ShopItem::ShopItem(const ShopItemDetail& entry)
    : detailId(entry.id), quantity(entry.quantity), contentId(GetContentId(entry)), detail_(&entry) {}

void ShopItem::Fields(FieldList& f) {
    f("detailId", detailId);
    f("quantity", quantity);
    f("contentId", contentId);
}

int ShopItem::GetContentId(const ShopItemDetail& entry) {
    if (entry.type != ShopItemType::Random) return kNoId;
    const RandomContentDetail* drawn = RewardConsumer::DrawRandomItem(entry.contentId);
    return drawn ? drawn->contentId : kNoId;
}

bool ShopItem::ContentExists() const {
    switch (detail_->type) {
        case ShopItemType::All: return true;
        case ShopItemType::Currency: return CurrencyDefinition::Find(ContentId()) != nullptr;
        case ShopItemType::Chest: return ChestAsset::Ins().Find(ContentId()) != nullptr;
        default: return InventoryItemOf(*this) != nullptr;
    }
}

Sprite ShopItem::Icon() const {
    if (detail_->icon) return detail_->icon;
    switch (detail_->type) {
        case ShopItemType::Currency:
            return FieldOf(CurrencyDefinition::Find(detail_->contentId), &CurrencyDefinition::bigIcon);
        case ShopItemType::Chest: return FieldOf(ChestAsset::Ins().Find(detail_->contentId), &ChestDetail::icon);
        default: return FieldOf(InventoryItemOf(*this), &ItemDetail::icon);
    }
}

Template ShopItem::ItemPrefab() const {
    return FieldOf(InventoryItemOf(*this), &ItemDetail::UIPrefab);
}

void ShopItem::AddQuantity(int amount) {
    // -1 must not reach the next line, where a sale would make it max(-1 - 1, 0) = 0, which means
    // sold out.
    if (quantity == kUnlimited) return;
    quantity = std::max(quantity + amount, 0);
    OnUpdated(*this);
}

}  // namespace pelora
