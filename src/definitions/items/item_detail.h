#pragma once

#include <string>
#include <vector>

#include "definitions/items/item_filter.h"
#include "definitions/properties/column_values.h"
#include "definitions/properties/object_definition.h"
#include "engine/core/component.h"

namespace pelora {

class ItemDetail;
struct UnlockContentDetail;

enum class StorageType { Single, Several };
constexpr std::string_view EnumNames(StorageType) {
    return "Single, Several";
}

enum class ItemDrawMethod { Table, Card };
constexpr std::string_view EnumNames(ItemDrawMethod) {
    return "Table, Card";
}

/// A kind of item, with the columns that all its items fill.
struct ItemDefinition : BaseObjectDefinition {
    bool sellInShop = false;
    /// Its items are unlocked through unlock content.
    bool unlockedByProgress = false;
    /// The `initAmount` and the `capacity` of a new item of this kind.
    int init = 0;
    int capacity = -1;
    StorageType storageType = StorageType::Single;
    /// A template that holds a `UIItemDetail`.
    TemplateName uiPrefab;
    ItemDrawMethod drawMethod = ItemDrawMethod::Table;
    ItemFilter itemFilter;
    bool showDisplayName = false;
    bool showInitAmount = false;
    bool showCapacity = false;
    bool showExtended = false;
    std::string scriptableCastName;

    using BaseObjectDefinition::BaseObjectDefinition;
    static const ItemDefinition* Find(int id);
    void Fields(FieldList& f);
};

/// The base of the components that show an item.
class UIItemDetail : public Component {
public:
    virtual void SetItemDetail(const ItemDetail& item) = 0;
};

/// One item that the player can own in amounts.
class ItemDetail : public BaseDetail<ItemDefinition> {
public:
    std::string displayName;
    Sprite icon;
    int initAmount = 0;
    /// The most that a player can hold; 0 or less is no limit.
    int capacity = -1;
    /// Every inventory starts with a record of it.
    bool active = true;
    int unlockContentId = kNoId;
    std::vector<StatDetail> stats;
    std::vector<ReferenceDetail> refs;
    std::vector<AttributeDetail> attributes;
    std::vector<AssetReferenceDetail> assetReferences;
    std::vector<pelora::EnumDetail> enums;
    /// Further data, in a shape of the game's own choosing.
    mutable FlexibleAsset<ConfigAsset> extendConfig;

    ItemDetail() = default;
    /// With a fresh id and the initial value of every column.
    explicit ItemDetail(const ItemDefinition& definition);

    const StatDetail* Stat(int columnId) const { return FindById(stats, columnId); }
    const StatDetail* Stat(const StatDefinition& column) const { return Stat(column.id); }
    const AttributeDetail* Attr(int columnId) const { return FindById(attributes, columnId); }
    const AttributeDetail* Attr(const AttributeDefinition& column) const { return Attr(column.id); }
    const AssetReferenceDetail* AssetReference(int columnId) const { return FindById(assetReferences, columnId); }
    const AssetReferenceDetail* AssetReference(const AssetReferenceDefinition& column) const {
        return AssetReference(column.id);
    }
    const ReferenceDetail* Reference(int columnId) const { return FindById(refs, columnId); }
    const ReferenceDetail* Reference(const ReferenceDefinition& column) const { return Reference(column.id); }
    const pelora::EnumDetail* EnumDetail(int columnId) const { return FindById(enums, columnId); }

    void AddStat(const StatDefinition& column) { stats.emplace_back(column); }
    void AddAttr(const AttributeDefinition& column) { attributes.emplace_back(column); }
    void AddAssetReference(const AssetReferenceDefinition& column) { assetReferences.emplace_back(column); }
    void AddRef(const ReferenceDefinition& column) { refs.emplace_back(column); }
    void AddEnum(const EnumPropertyDefinition& column) { enums.emplace_back(column); }
    void RemoveStat(const StatDefinition& column) { EraseRecord(stats, Stat(column)); }
    void RemoveAttr(const AttributeDefinition& column) { EraseRecord(attributes, Attr(column)); }
    void RemoveAssetReference(const AssetReferenceDefinition& column) {
        EraseRecord(assetReferences, AssetReference(column));
    }
    void RemoveRef(const ReferenceDefinition& column) { EraseRecord(refs, Reference(column)); }
    void RemoveEnum(const EnumPropertyDefinition& column) { EraseRecord(enums, EnumDetail(column.id)); }

    /// The value of an enumeration column as the program's own type; zero when it is missing or no value of T.
    template <NamedEnum T>
    T Type(int enumId) const {
        return ParseEnum<T>(FieldOf(EnumDetail(enumId), &BaseData::name)).value_or(T{});
    }

    /// Null unless the item's kind is unlocked by progress.
    const UnlockContentDetail* UnlockContent() const;
    void SetUnlockContent(const UnlockContentDetail* content);

    /// The view of the item's kind, showing this item; empty when the kind has none. One example of it is kept, out
    /// of sight, under "UI Item Prefabs".
    Template UIPrefab() const;

    void Fields(FieldList& f);

private:
    mutable Handle<Node> example_;
};

}  // namespace pelora
