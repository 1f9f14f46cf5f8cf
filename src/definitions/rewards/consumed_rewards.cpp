/*
 * Builds the entries for granted stats and chest keys, filters entries by kind and renders them as
 * text. Each subclass constructor sets `type`, which `FindAll` matches, and through it `Contains`.
 */
#include "definitions/rewards/consumed_rewards.h"

#include <fmt/format.h>

#include "definitions/features/chest_asset.h"
#include "definitions/game/user_property_asset.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {

// The base name stays empty and the base amount 0; `ToString` uses `statId` and `value` instead.
StatConsumedReward::StatConsumedReward(int statId, int value) : ConsumedReward("", 0), statId(statId), value(value) {
    type = RewardType::Stat;
}

std::string StatConsumedReward::ToString() const {
    const StatDefinition* stat = UserPropertyAsset::Ins().FindStat(statId);
    return fmt::format("User Stat: {} - {}", FieldOf(stat, &StatDefinition::name), value);
}

// Only the address of `chest` is kept, so the detail must outlive this entry.
ChestKeyConsumedReward::ChestKeyConsumedReward(Sprite icon, const ChestDetail& chest, int amount)
    : ConsumedReward(chest.displayName, std::move(icon), amount), chest(&chest) {
    type = RewardType::Chest;
}

std::string ChestKeyConsumedReward::ToString() const {
    return fmt::format("Chest Key: {}\t{}", chest->name, amount);
}

// The result shares its entries with `list`; they are not cloned.
std::vector<std::shared_ptr<ConsumedReward>> ConsumedRewards::FindAll(RewardType type) const {
    return ListExt::FindAll(list, [&](const auto& entry) { return entry->type == type; });
}

std::string ConsumedRewards::ToString() const {
    std::string text;
    for (const auto& entry : list) text += entry->ToString() + '\n';
    return text;
}

}  // namespace pelora
