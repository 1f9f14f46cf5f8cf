#pragma once

#include "definitions/rewards/reward_detail.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pelora {

class ItemDetail;
class UIReward;
struct ChestDetail;
struct CurrencyDefinition;
struct RandomDetail;
struct StatDetail;

/// Passes a request for a reward's tooltip on to whoever shows tooltips of that kind. Each slot is given the node to
/// point at, and a request for an empty slot does nothing.
class Tooltip : public PerWorld<Tooltip> {
public:
    /// Points at the view's info button. A stat has no tooltip here, and unknown content is only logged.
    static void ShowReward(const UIReward& uiReward);

    /// Each throws without its detail.
    static void ShowChestTooltip(Node& target, const ChestDetail* chestDetail);
    static void ShowItemTooltip(Node& target, const ItemDetail* itemDetail);
    static void ShowRandomItemTooltip(Node& target, const RandomDetail* randomDetail);
    static void ShowCurrencyTooltip(Node& target, const CurrencyDefinition* currency);

    /// Whether a slot for this kind of reward is filled.
    static bool Handles(RewardType type);

    Callback<Node&, const ChestDetail&> requestChestTooltip;
    Callback<Node&, const ItemDetail&> requestItemTooltip;
    Callback<Node&, const RandomDetail&> requestRandomItemTooltip;
    Callback<Node&, const CurrencyDefinition&> requestCurrencyTooltip;
    Callback<Node&, const StatDetail&> requestStatTooltip;
};

}  // namespace pelora
