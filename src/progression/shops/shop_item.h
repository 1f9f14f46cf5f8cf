#pragma once

#include <memory>

#include "definitions/features/shop_asset.h"
#include "engine/core/event.h"

namespace pelora {

/// One entry that a shop offers now, with what is left of its stock. A rotation replaces it by a new one. It is
/// observed through `UserShop`, under its entry's id.
class ShopItem {
public:
    static constexpr int kUnlimited = -1;

    ShopItem() = default;
    explicit ShopItem(const ShopItemDetail& entry);

    void Fields(FieldList& f);

    /// Draws the content of a `Random` entry. -1 for every other type, and when there is nothing to draw.
    static int GetContentId(const ShopItemDetail& entry);

    int DetailId() const { return detailId; }
    /// The shop's own entry, or that of the layer which filled the shop.
    const ShopItemDetail* Detail() const { return detail_; }
    void SetDetail(const ShopItemDetail* entry) { detail_ = entry; }

    int Quantity() const { return quantity; }
    bool OutStock() const { return quantity == 0; }
    int ContentId() const { return contentId == kNoId ? detail_->contentId : contentId; }
    int ContentValue() const { return detail_->contentValue; }
    const PriceConfig& Price() const { return detail_->price; }
    /// Whether the game defines what a purchase would grant.
    bool ContentExists() const;

    Sprite Icon() const;
    /// Empty unless it sells an item that has a view of its own.
    Template ItemPrefab() const;

    /// Stops at 0, and does nothing to an unlimited item.
    void AddQuantity(int amount);

    int detailId = 0;
    int quantity = kUnlimited;
    /// What a `Random` entry has drawn.
    int contentId = kNoId;
    Event<ShopItem&> OnUpdated;

private:
    const ShopItemDetail* detail_ = nullptr;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

}  // namespace pelora
