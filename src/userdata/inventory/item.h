#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/items/item_asset.h"
#include "definitions/records/data_object.h"
#include "engine/core/owner.h"
#include "userdata/unit_apply_type.h"

namespace pelora {

using DistinctStats = std::vector<DistinctStat>;
using DistinctEnums = std::vector<DistinctEnum>;

/// The player's copy of a configured item. An ordinary item has its detail's id; the distinct items of one detail
/// have ids of their own, and differ in their stats and enums.
///
/// A kind of item may have a class of its own, named like its definition and registered with
/// `CodeModuleHelper::GameModule().Register<Item, Sword>("Sword")`. Any other kind is made of plain items.
/// An item is observed through `UserInventory`, under its `TypeName` and under its detail's id in decimal.
class Item : public DataObject<ItemDetail>, public Owner {
public:
    static std::unique_ptr<Item> MakeByTypeName(std::string_view name);
    std::string TypeName() const;
    void Fields(FieldList& f) override;

    using DataObject::Init;
    void Init(const ItemDetail& detail);
    /// An id of 0 draws one.
    void InitDistinct(const ItemDetail& detail, int customId);

    const ItemDefinition* Definition() const { return Detail() ? Detail()->Definition() : nullptr; }
    const AttributeDetail* Attr(int attrId) const { return Detail()->Attr(attrId); }
    const ReferenceDetail* Reference(int attrId) const { return Detail()->Reference(attrId); }

    std::int64_t Amount() const { return amount_; }
    /// Clamps to between 0 and the capacity.
    void AddAmount(int value, UnitApplyType applyType = UnitApplyType::Single);

    bool Locked() const { return locked_; }
    void Unlock();

    /// A missing stat reads -1, and a missing enum 0.
    StatValue GetStat(int statId) const;
    StatValue SetStat(int statId, StatValue value);
    int GetEnum(int enumId) const;
    void SetEnum(int enumId, std::uint8_t value);

    // These three tell nobody.
    void SetAmount(std::int64_t amount) { amount_ = amount; }
    void SetStats(const DistinctStats& stats);
    void SetEnums(const DistinctEnums& enums);

    /// Whether it holds every one of these values.
    bool Matches(const DistinctStats& stats, const DistinctEnums& enums) const;

    void DirtyAndNotifyUpdate();

protected:
    const ItemDetail* GetDetail() const override { return ItemAsset::Ins().Find(detailId); }

private:
    friend class UserInventory;

    void DirtyAndNotify() const;

    std::int64_t amount_ = 0;
    bool locked_ = false;
    OrderedMap<int, StatValue> stats_;
    OrderedMap<int, std::uint8_t> enums_;
};

}  // namespace pelora
