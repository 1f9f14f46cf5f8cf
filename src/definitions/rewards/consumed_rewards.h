#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/rewards/reward_detail.h"

namespace pelora {

struct ChestDetail;

/// One thing that was really granted, for a result screen to show.
class ConsumedReward {
public:
    RewardType type = RewardType::None;
    std::string name;
    Sprite icon;
    Template prefab;
    int amount = 0;
    /// The player had none of it before.
    bool isNew = false;

    ConsumedReward(std::string name, int amount) : name(std::move(name)), amount(amount) {}
    ConsumedReward(std::string name, Sprite icon, int amount)
        : name(std::move(name)), icon(std::move(icon)), amount(amount) {}
    ConsumedReward(std::string name, Template prefab, int amount)
        : name(std::move(name)), prefab(std::move(prefab)), amount(amount) {}
    virtual ~ConsumedReward() = default;

    virtual std::string ToString() const { return name; }
};

class StatConsumedReward : public ConsumedReward {
public:
    int statId;
    int value;

    StatConsumedReward(int statId, int value);
    std::string ToString() const override;
};

class ChestKeyConsumedReward : public ConsumedReward {
public:
    const ChestDetail* chest;

    ChestKeyConsumedReward(Sprite icon, const ChestDetail& chest, int amount);
    std::string ToString() const override;
};

/// All that one grant gave, in the order in which it was applied.
struct ConsumedRewards {
    std::vector<std::shared_ptr<ConsumedReward>> list;

    bool Contains(RewardType type) const { return !FindAll(type).empty(); }
    std::vector<std::shared_ptr<ConsumedReward>> FindAll(RewardType type) const;
    void Clear() { list.clear(); }
    /// A line for each entry.
    std::string ToString() const;
};

}  // namespace pelora
