#pragma once

#include "engine/core/owner.h"
#include "engine/data/fields.h"
#include "userdata/unit_apply_type.h"

namespace pelora {

struct ChestDetail;

/// How many keys the player has for one chest. It is observed through `UserInventory`, under the chest's id.
class ChestKey : public Owner {
public:
    ChestKey() = default;
    explicit ChestKey(int chestId) : chestId_(chestId) {}

    void Fields(FieldList& f);

    int ChestId() const { return chestId_; }
    /// Null when the game no longer has the chest.
    const pelora::ChestDetail* ChestDetail() const;

    int Amount() const { return amount_; }
    /// Stops at 0.
    void AddAmount(int value, UnitApplyType applyType = UnitApplyType::Single);

private:
    int chestId_ = 0;
    int amount_ = 0;
};

}  // namespace pelora
