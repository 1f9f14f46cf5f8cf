/*
 * Changes a chest's key count and reports what really changed, through `UserInventory`.
 */
#include "userdata/inventory/chest_key.h"

#include <algorithm>

#include "definitions/features/chest_asset.h"
#include "userdata/inventory/user_inventory.h"

namespace pelora {

void ChestKey::Fields(FieldList& f) {
    f("chestId", chestId_);
    f("amount", amount_);
}

const ChestDetail* ChestKey::ChestDetail() const {
    return ChestAsset::Ins().Find(chestId_);
}

void ChestKey::AddAmount(int value, UnitApplyType applyType) {
    // Added as doubles, so the sum cannot overflow an int. With 3 keys, a value of -5 leaves 0 and
    // reports a change of -3, not -5.
    const double before = amount_;
    amount_ = std::max(0, TruncateToInt(before + value));
    const int change = TruncateToInt(amount_ - before);

    UserInventory& inventory = UserInventory::Ins();
    // Observers hear of a call that changed nothing too, but the events are not raised for it.
    inventory.DirtyAndNotify({std::to_string(chestId_)});
    if (change == 0) return;
    (change > 0 ? inventory.onChestKeyAdded : inventory.onChestKeyRemoved)(*this, change, applyType);
    inventory.onChestKeyUpdated(*this);
}

}  // namespace pelora
