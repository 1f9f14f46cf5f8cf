/*
 * Sorts mixed rewards into one list per kind, joins those lists again on demand, and computes
 * prices. `Rewards` prefers `shown_`, and otherwise builds the joined list once and keeps it in
 * `listing_`. Scaled prices are computed in float and bounded to the 64-bit range.
 */
#include "definitions/rewards/reward_detail.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "definitions/game/game_definition_asset.h"

namespace pelora {
namespace {

template <class Kind>
std::vector<Kind> OfKind(const std::vector<std::shared_ptr<BaseReward>>& rewards) {
    std::vector<Kind> found;
    for (const auto& reward : rewards) {
        // A null entry fails the cast and is skipped, and a type derived from `Kind` matches too.
        // Matches are copied by value in their original order, so the detail shares nothing with
        // the pointers passed in.
        if (const auto* match = dynamic_cast<const Kind*>(reward.get())) found.push_back(*match);
    }
    return found;
}

}  // namespace

const BaseReward* RewardObject::OriginReward() const {
    switch (Type()) {
        case RewardType::Currency: return Currency();
        case RewardType::Item: return Item();
        case RewardType::Chest: return Chest();
        case RewardType::Stat: return Stat();
        default: return nullptr;
    }
}

RewardDetail::RewardDetail(const std::vector<std::shared_ptr<BaseReward>>& rewards)
    : chests(OfKind<ChestReward>(rewards)),
      currencies(OfKind<CurrencyReward>(rewards)),
      items(OfKind<ItemReward>(rewards)),
      stats(OfKind<StatReward>(rewards)) {}

const std::vector<RewardObject>& RewardDetail::Rewards() const {
    if (!shown_.empty()) return shown_;
    // This tests whether a list was built, not whether it has entries, so an empty result is also
    // kept.
    if (listing_.rewards) return *listing_.rewards;
    // The order is fixed: chests, currencies, items, then stats.
    std::vector<RewardObject>& all = listing_.rewards.emplace(chests.begin(), chests.end());
    all.insert(all.end(), currencies.begin(), currencies.end());
    all.insert(all.end(), items.begin(), items.end());
    all.insert(all.end(), stats.begin(), stats.end());
    return all;
}

const CurrencyDefinition* PriceConfig::Currency() const {
    return CurrencyDefinition::Find(currencyId);
}

std::string PriceConfig::CurrencyName() const {
    return FieldOf(Currency(), &CurrencyDefinition::name);
}

std::string PriceConfig::ToString() const {
    return fmt::format("{} - {}", CurrencyName(), value);
}

PriceConfig PriceConfig::operator*(float multiplier) const {
    using Limits = std::numeric_limits<std::int64_t>;
    // 2^63, the first float past the largest price.
    constexpr float kBeyond = 0x1p63f;
    const float product = static_cast<float>(value) * multiplier;
    // Zero times infinity gets here. Not-a-number fails both range checks below, so it must be
    // handled before the rounding.
    if (std::isnan(product)) return {currencyId, 0};
    // 2^63 itself no longer fits in the result, hence `>=`.
    if (product >= kBeyond) return {currencyId, Limits::max()};
    if (product <= -kBeyond) return {currencyId, Limits::min()};
    // Rounds to the nearest whole number, and in the default rounding mode a half goes to the even
    // neighbour: 5 times 0.5 gives 2, 7 times 0.5 gives 4.
    return {currencyId, std::llrint(product)};
}

void RewardDetail::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("chests", chests);
    f("currencies", currencies);
    f("items", items);
    f("stats", stats);
}

void PointReward::Fields(FieldList& f) {
    f("point", point);
    f("reward", reward);
}

void PriceConfig::Fields(FieldList& f) {
    f("currencyId", currencyId);
    f("value", value);
}

}  // namespace pelora
