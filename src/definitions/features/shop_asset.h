#pragma once

#include <list>
#include <string>
#include <vector>

#include "definitions/layers/layered_asset.h"
#include "definitions/records/group_asset.h"
#include "definitions/records/template_name.h"
#include "definitions/rewards/reward_detail.h"

namespace pelora {

struct ShopLayer;

enum class ShopItemType { All, Currency, Item, Chest, Random };
constexpr std::string_view EnumNames(ShopItemType) {
    return "All, Currency, Item, Chest, Random";
}

/// A renewal of a `Slot` shop draws one entry for each slot; that of a `List` shop draws up to `maxSlot` of them.
enum class ShopType { List, Slot };
constexpr std::string_view EnumNames(ShopType) {
    return "List, Slot";
}

/// A renewed `List` shop offers a single one of its `One` entries, and fills up with `Many` entries.
enum class ShopItemKind { One, Many };
constexpr std::string_view EnumNames(ShopItemKind) {
    return "One, Many";
}

/// A kind of shop.
struct ShopDefinition : BaseDefinition {
    ShopItemType type = ShopItemType::All;
    int itemDefinitionId = 0;

    using BaseDefinition::BaseDefinition;
    ShopDefinition() = default;
    ShopDefinition(ShopItemType type, std::string name) : BaseDefinition(std::move(name)), type(type) {}

    static const ShopDefinition* Find(int id);
    void Fields(FieldList& f);
};

/// Whether, and how often, a shop's entries are renewed.
struct ShopRotateConfig {
    bool enabled = false;
    /// 0 or less shows every entry.
    int maxSlot = 6;
    /// In minutes.
    int period = 1;

    void Fields(FieldList& f);
};

struct ShopDetail : BaseDetail<ShopDefinition> {
    std::string displayName;
    ShopRotateConfig refreshConfig;
    ShopType type = ShopType::List;
    TemplateName prefab;
    bool activeOnLoad = true;
    bool replacePrefab = false;
    bool layerEnabled = false;
    /// Mirrored into the cloud document.
    bool sync = false;
    bool removeItemOutStock = false;

    ShopDetail() = default;
    explicit ShopDetail(const ShopDefinition& definition) : BaseDetail(definition), displayName(definition.name) {}

    ShopItemType ItemType() const { return FieldOf(Definition(), &ShopDefinition::type); }
    std::string ToString() const { return FieldOf(Definition(), &ShopDefinition::name); }
    void Fields(FieldList& f);
};

/// One entry of a shop: `contentValue` of the currency, item, chest or random table `contentId`, for a price.
struct ShopItemDetail : BaseData {
    int shopId = 0;
    /// Takes the place of the content's own icon.
    Sprite icon;
    int filteredId = kNoId;
    int contentId = kNoId;
    int contentValue = 1;
    /// The stock; -1 is unlimited.
    int quantity = -1;
    int slot = -1;
    TemplateName prefab;
    ShopItemKind kind = ShopItemKind::Many;
    ShopItemType type = ShopItemType::All;
    PriceConfig price;
    std::string trackingId;

    using BaseData::BaseData;
    void Fields(FieldList& f);
};

/// The shops that sell for the game's own currencies.
class ShopAsset : public BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail>, public LayeredAsset {
public:
    std::list<ShopDefinition> shopDefinitions;

    std::vector<const ShopItemDetail*> Items() const { return Datas(); }
    std::vector<const ShopDetail*> Shops() const { return Groups(); }
    int GetGroupId(const ShopItemDetail& item) const override { return item.shopId; }

    const ShopDefinition* FindShopDefinition(int id) const { return FindById(shopDefinitions, id); }
    const ShopDefinition* FindShopDefinition(std::string_view name) const { return FindByName(shopDefinitions, name); }
    const ShopDetail* FindShop(int shopDetailId) const { return FindGroup(shopDetailId); }
    const ShopDetail* FindShop(const ShopDefinition& definition) const;
    const ShopItemDetail* FindItem(int detailId) const { return Find(detailId); }
    const ShopLayer* GetShopLayer(const LayerDetail* layer, const ShopDetail& shop) const;

    ShopItemDetail& AddItem(ShopItemDetail item) { return Add(std::move(item)); }
    void RemoveItem(const ShopItemDetail& item) { Remove(item); }
    ShopDetail& AddShop(ShopDetail shop) { return AddGroup(std::move(shop)); }
    /// Either removes the shop, its entries and its kind.
    void RemoveShop(const ShopDetail& shop);
    void RemoveShop(const ShopDefinition& definition);

    void Fields(FieldList& f);
};

}  // namespace pelora
