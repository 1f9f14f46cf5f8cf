#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "definitions/records/base_data.h"
#include "definitions/rewards/rewards.h"

namespace pelora {

struct CurrencyDefinition;

enum class RewardType { None, Currency, Item, Chest, Stat };
constexpr std::string_view EnumNames(RewardType) {
    return "None, Currency, Item, Chest, Stat";
}

/// One reward of any kind, or none, as a view lists it.
class RewardObject {
public:
    RewardObject() = default;
    RewardObject(std::derived_from<BaseReward> auto reward) : reward_(std::move(reward)) {}

    RewardType Type() const { return static_cast<RewardType>(reward_.index()); }

    /// Each is null unless the reward is of that kind.
    const CurrencyReward* Currency() const { return std::get_if<CurrencyReward>(&reward_); }
    const ItemReward* Item() const { return std::get_if<ItemReward>(&reward_); }
    const ChestReward* Chest() const { return std::get_if<ChestReward>(&reward_); }
    const StatReward* Stat() const { return std::get_if<StatReward>(&reward_); }
    const BaseReward* OriginReward() const;

    Sprite Icon() const { return FieldOf(OriginReward(), &BaseReward::Icon); }
    Template Prefab() const { return FieldOf(OriginReward(), &BaseReward::Prefab); }
    std::string DisplayName() const { return FieldOf(OriginReward(), &BaseReward::DisplayName); }
    std::string AmountString() const { return FieldOf(OriginReward(), &BaseReward::AmountString); }
    /// Draws anew at every call.
    int Amount() const { return FieldOf(OriginReward(), &BaseReward::Amount); }

private:
    /// In the order of `RewardType`.
    std::variant<std::monostate, CurrencyReward, ItemReward, ChestReward, StatReward> reward_;
};

/// A bundle of rewards that are granted together.
class RewardDetail : public BaseData {
public:
    std::vector<ChestReward> chests;
    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;
    std::vector<StatReward> stats;

    using BaseData::BaseData;
    RewardDetail() = default;
    /// Sorts the rewards by kind, skipping nulls.
    explicit RewardDetail(const std::vector<std::shared_ptr<BaseReward>>& rewards);
    /// A bundle only to be shown: it lists these, and grants nothing.
    explicit RewardDetail(std::vector<RewardObject> rewards) : shown_(std::move(rewards)) {}

    /// Chests, currencies, items, then stats, as they were when this was first asked for. A copy lists its own.
    const std::vector<RewardObject>& Rewards() const;

    void Fields(FieldList& f);

private:
    /// Stays behind when the bundle is copied, or a copy that is then edited would list what it no longer grants.
    struct Listing {
        std::optional<std::vector<RewardObject>> rewards;

        Listing() = default;
        Listing(const Listing&) noexcept {}
        Listing& operator=(const Listing&) noexcept {
            rewards.reset();
            return *this;
        }
    };

    std::vector<RewardObject> shown_;
    mutable Listing listing_;
};

/// A bundle that is due once so many points are collected.
struct PointReward {
    int point = 10;
    RewardDetail reward;

    PointReward Clone() const { return {point, pelora::Clone(reward)}; }
    void Fields(FieldList& f);
};

/// What something costs in one of the game's currencies.
struct PriceConfig {
    int currencyId = kNoId;
    std::int64_t value = 10;

    const CurrencyDefinition* Currency() const;
    std::string CurrencyName() const;
    std::string ToString() const;

    /// In single precision, rounded half to even. Saturates at the limits of the value, and not-a-number gives 0.
    PriceConfig operator*(float multiplier) const;
    void Fields(FieldList& f);
};

}  // namespace pelora
