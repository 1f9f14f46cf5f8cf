/*
 * Routes a tap on a reward's info button to the tooltip slot for its kind. `ShowReward` looks up
 * the definition by content id and hands it to one of the Show functions, which reject null and
 * call the slot. `Handles` reads those slots too, so that a view can disable its button
 * beforehand.
 */
#include "ui/rewards/tooltip.h"

#include <stdexcept>

#include "definitions/features/chest_asset.h"
#include "definitions/game/game_definition_asset.h"
#include "definitions/items/item_asset.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {
namespace {

template <class Detail>
const Detail& Required(const Detail* detail, std::string_view what) {
    if (!detail) throw std::invalid_argument(fmt::format("ShowChestTooltip null {}", what));
    return *detail;
}

}  // namespace

void Tooltip::ShowReward(const UIReward& uiReward) {
    const RewardObject& reward = uiReward.Reward();
    // Without an origin there is no content id to look up.
    if (!reward.OriginReward()) return;
    const int id = reward.OriginReward()->contentId;
    // Tests the detail first, because `show` throws on null; an id that is not found thus ends in
    // the log. The generic parameters let one lambda pair each lookup with its function. The view
    // must have its info button when a detail is found.
    const auto request = [&](auto show, const auto* detail, std::string_view kind, std::string_view what) {
        if (detail) return show(uiReward.infoButton->GetNode(), detail);
        Log::Info("Try Request show {} tooltip but can not find {} id {}", kind, what, id);
    };

    if (reward.Currency()) {
        request(ShowCurrencyTooltip, GameDefinitionAsset::Ins().FindCurrency(id), "currency", "currency");
    } else if (reward.Chest()) {
        request(ShowChestTooltip, ChestAsset::Ins().Find(id), "chest", "chest detail");
    } else if (reward.Item() && reward.Item()->type == ItemRewardType::Specific) {
        request(ShowItemTooltip, ItemAsset::Ins().Find(id), "item", "item detail");
    } else if (reward.Item()) {
        // Reached by the item types other than `Specific`, which the branch above takes first.
        request(ShowRandomItemTooltip, ItemAsset::Ins().FindRandomDetail(id), "random item", "random detail");
    }
}

void Tooltip::ShowChestTooltip(Node& target, const ChestDetail* chestDetail) {
    Ins().requestChestTooltip(target, Required(chestDetail, "chest detail"));
}

void Tooltip::ShowItemTooltip(Node& target, const ItemDetail* itemDetail) {
    Ins().requestItemTooltip(target, Required(itemDetail, "item detail"));
}

void Tooltip::ShowRandomItemTooltip(Node& target, const RandomDetail* randomDetail) {
    Ins().requestRandomItemTooltip(target, Required(randomDetail, "random Detail"));
}

void Tooltip::ShowCurrencyTooltip(Node& target, const CurrencyDefinition* currency) {
    Ins().requestCurrencyTooltip(target, Required(currency, "currency"));
}

bool Tooltip::Handles(RewardType type) {
    const Tooltip& slots = Ins();
    switch (type) {
        case RewardType::Currency: return bool(slots.requestCurrencyTooltip);
        // The reward type does not tell a specific item from a random one, so either slot counts.
        case RewardType::Item: return slots.requestItemTooltip || slots.requestRandomItemTooltip;
        case RewardType::Chest: return bool(slots.requestChestTooltip);
        case RewardType::Stat: return bool(slots.requestStatTooltip);
        case RewardType::None: break;
    }
    // Reached by `None`, which leaves the switch without an answer.
    return false;
}

}  // namespace pelora
