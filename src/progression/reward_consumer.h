#pragma once

#include "definitions/rewards/consumed_rewards.h"
#include "definitions/rewards/reward_detail.h"
#include "engine/core/event.h"

namespace pelora {

class InStorePackage;
struct IAPPackage;
struct RandomContentDetail;

/// The one place where configured rewards become the player's. A grant changes currencies, items, chest keys and
/// stats, saves what it touched at once, and lists what was really given. What the game does not define is skipped.
///
/// Every grant returns the same list, which the next one overwrites: copy it to keep it. A handler may grant in its
/// turn without disturbing the grant that called it.
namespace RewardConsumer {

using Completion = Callback<const ConsumedRewards&>;

/// What the last grant gave.
const ConsumedRewards& rewardResult();

Event<const ConsumedRewards&>& onRewardConsumed();
Event<const IAPPackage&, const ConsumedRewards&>& onIAPPackageConsumed();
/// Its handler is to call the completion. The one that it starts with does nothing; with none at all, the completion
/// is called at once.
Event<const ChestDetail&, const ConsumedRewards&, const Completion&>& onChestOpened();

/// Null, with nothing granted, when `multiply` is below 1. A bundle of just one chest without a key opens that chest.
const ConsumedRewards* ConsumeReward(const RewardDetail& reward, int multiply);

/// Grants the currencies and items of an earlier result once more, and raises nothing.
void ConsumeReward(const ConsumedRewards& consumedRewards);

const ConsumedRewards& ConsumeIAPPackage(const InStorePackage& inStorePackage, int multiply);

/// Counts as one opened chest, whatever the multiplier.
const ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply, const Completion& onCompleted = {});
const ConsumedRewards& OpenChest(const ChestDetail& chest, const Completion& onCompleted = {});

/// One draw from a random table, among the items that the player has unlocked. Null when there is nothing to draw.
const RandomContentDetail* DrawRandomItem(int tableId);

}  // namespace RewardConsumer
}  // namespace pelora
