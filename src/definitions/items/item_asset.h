#pragma once

#include <functional>
#include <string>
#include <vector>

#include "definitions/items/distinct.h"
#include "definitions/items/item_detail.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

struct UnlockConditionDetail;

enum class RandomContentType { Item, SubRandom };
constexpr std::string_view EnumNames(RandomContentType) {
    return "Item, SubRandom";
}

/// One entry of a random table. `contentId` is an item or, for `SubRandom`, another table.
struct RandomContentDetail {
    int itemDefinitionId = kNoId;
    int contentId = kNoId;
    RandomContentType type = RandomContentType::Item;
    /// The values that the granted item must carry.
    std::vector<DistinctStat> stats;
    int weight = 100;
    float probability = 0;

    const ItemDetail* Item() const;
    void Fields(FieldList& f);
};

/// A table from which an item is drawn by weight.
struct RandomDetail : BaseData {
    std::string displayName;
    Sprite icon;
    std::vector<RandomContentDetail> randoms;
    ItemFilter itemFilter;

    RandomDetail() = default;
    explicit RandomDetail(std::string name) : BaseData(name), displayName(name) {}

    /// Draws among the sub-tables and the items for which `heldUnlocked` is true: those of which the player's
    /// inventory has an unlocked record. The result is an entry of an item, or null when there is none to draw.
    const RandomContentDetail* DoRandom(const std::function<bool(int itemId)>& heldUnlocked) const;
    void Fields(FieldList& f);
};

/// The kinds of item, the items and the random tables.
class ItemAsset : public SingletonScriptObject<ItemAsset> {
public:
    using Items = std::vector<const ItemDetail*>;
    using Predicate = std::function<bool(const ItemDetail&)>;

    std::vector<ItemDefinition> definitions;
    std::vector<ItemDetail> items;
    std::vector<RandomDetail> itemRandoms;

    /// Drops the items whose kind does not exist, and files the others by kind.
    void Init() override;
    /// Removes all items. Kinds and tables stay.
    void Clear();
    void RemoveItemByDefinition(const ItemDefinition& definition);

    const ItemDefinition* FindDefinition(int id) const { return FindById(definitions, id); }
    const ItemDefinition* FindDefinition(std::string_view name) const { return FindByName(definitions, name); }
    const ItemDetail* Find(int id) const { return FindById(items, id); }
    const RandomDetail* FindRandomDetail(int id) const { return FindById(itemRandoms, id); }

    Items FindByDefinition(const ItemDefinition* definition, const Predicate& predicate = {}) const;
    Items FindByDefinition(int definitionId) const { return FindByDefinition(FindDefinition(definitionId)); }
    Items FindByDefinition(std::string_view definitionName, const Predicate& predicate = {}) const {
        return FindByDefinition(FindDefinition(definitionName), predicate);
    }
    /// The items, of kinds that are unlocked by progress, whose `unlockContentId` is the condition's id.
    Items FindByUnlockCondition(const UnlockConditionDetail& condition) const;

    void Fields(FieldList& f);

private:
    Items& GetOrCreateList(const ItemDefinition& definition) const { return definitionItemsMap_[definition.id]; }

    mutable OrderedMap<int, Items> definitionItemsMap_;
};

}  // namespace pelora
