/*
 * Makes items, by class name or from a configured detail, and changes their amount, lock, stats
 * and enums. `AddAmount`, `Unlock`, `SetStat` and `SetEnum` call the inventory's observers and
 * then raise its `onItemUpdated`, through which the cloud copy is written. `Init`, `SetStats` and
 * `SetEnums` write the values silently, for callers that are still putting an item together.
 */
#include "userdata/inventory/item.h"

#include <algorithm>
#include <limits>

#include "foundation/helpers/code_module_helper.h"
#include "userdata/inventory/user_inventory.h"

namespace pelora {

std::unique_ptr<Item> Item::MakeByTypeName(std::string_view name) {
    if (name == FullClassName(typeid(Item))) return std::make_unique<Item>();
    // Registered classes go by their short name, so what stands before the last dot is cut.
    // Without a dot `rfind` gives `npos`, and `npos + 1` is 0, which leaves the name whole.
    return CodeModuleHelper::CreateInstance<Item>(name.substr(name.rfind('.') + 1));
}

std::string Item::TypeName() const {
    return FullClassName(typeid(*this));
}

void Item::Fields(FieldList& f) {
    DataObject::Fields(f);
    f("amount", amount_);
    f("locked", locked_);
    f("stats", stats_);
    f("enums", enums_);
}

void Item::Init(const ItemDetail& detail) {
    Init(detail.id, detail.id);
    amount_ = detail.initAmount;
    const ItemDefinition* definition = detail.Definition();
    // Without a definition it keeps its id and first amount, but gets no stats and no lock.
    if (!definition) return;
    locked_ = definition->unlockedByProgress;
    for (const StatDetail& stat : detail.stats) {
        const StatDefinition* column = definition->FindStat(stat.name);
        if (column && column->savable) stats_[stat.id] = stat.value;
    }
}

void Item::InitDistinct(const ItemDetail& detail, int customId) {
    Init(detail);
    // Drawn blindly: `CreateDistinct` repeats the call while the id is taken.
    id = customId != 0 ? customId : NewRecordId();
}

void Item::AddAmount(int value, UnitApplyType applyType) {
    const std::int64_t cap = Detail()->capacity > 0 ? Detail()->capacity : std::numeric_limits<std::int64_t>::max();
    const std::int64_t before = amount_;
    std::int64_t sum = 0;
    // On overflow the sum goes to the end it was heading for, so the clamp below gets a valid
    // number.
    if (__builtin_add_overflow(before, value, &sum)) sum = value > 0 ? cap : 0;
    amount_ = std::clamp<std::int64_t>(sum, 0, cap);
    // What took place, not what was asked: at 8 of 10, adding 5 gives 10 and a change of 2. When
    // nothing changes, `onItemUpdated` alone is raised.
    const int change = static_cast<int>(amount_ - before);

    DirtyAndNotify();
    const UserInventory& inventory = UserInventory::Ins();
    if (change > 0) inventory.onItemAdded(*this, change, applyType);
    if (change < 0) inventory.onItemRemoved(*this, change, applyType);
    inventory.onItemUpdated(*this);
}

void Item::Unlock() {
    locked_ = false;
    DirtyAndNotifyUpdate();
}

StatValue Item::GetStat(int statId) const {
    const StatValue* value = FindValue(stats_, statId);
    return value ? *value : -1;
}

StatValue Item::SetStat(int statId, StatValue value) {
    stats_[statId] = value;
    DirtyAndNotifyUpdate();
    return value;
}

int Item::GetEnum(int enumId) const {
    const std::uint8_t* value = FindValue(enums_, enumId);
    return value ? *value : 0;
}

void Item::SetEnum(int enumId, std::uint8_t value) {
    enums_[enumId] = value;
    DirtyAndNotifyUpdate();
}

void Item::SetStats(const DistinctStats& stats) {
    for (const DistinctStat& stat : stats) stats_[stat.id] = stat.value;
}

void Item::SetEnums(const DistinctEnums& enums) {
    for (const DistinctEnum& value : enums) enums_[value.id] = value.value;
}

bool Item::Matches(const DistinctStats& stats, const DistinctEnums& enums) const {
    const auto holdsAll = [](const auto& held, const auto& filters) {
        // Extra values that the item holds do not matter, and an empty filter list matches, as
        // `all_of` is true for an empty range.
        return std::ranges::all_of(filters, [&](const auto& filter) {
            const auto* value = FindValue(held, filter.id);
            return value && *value == filter.value;
        });
    };
    return holdsAll(stats_, stats) && holdsAll(enums_, enums);
}

void Item::DirtyAndNotify() const {
    UserInventory::Ins().DirtyAndNotify({TypeName(), std::to_string(detailId)});
}

void Item::DirtyAndNotifyUpdate() {
    DirtyAndNotify();
    UserInventory::Ins().onItemUpdated(*this);
}

}  // namespace pelora
