/*
 * Turns rewards, store packages and chests into changes of the player's currencies, items and
 * stats. Each public call that grants makes a Grant of its own, applies the content to it, and
 * ends with Finish, which saves, logs and announces. The result is also kept in one shared place
 * per world, and the references handed out point there, so the next grant overwrites what they
 * show. Copy a result that has to last longer.
 */
#include "progression/reward_consumer.h"

#include <sstream>

#include "definitions/features/chest_asset.h"
#include "definitions/settings/global_config.h"
#include "engine/core/log.h"
#include "progression/action_report.h"
#include "progression/offers/in_store_package.h"
#include "userdata/currency/user_currency.h"
#include "userdata/inventory/user_inventory.h"
#include "userdata/owned_rewards.h"
#include "userdata/profile/user_data.h"

namespace pelora::RewardConsumer {
namespace {

struct Shared : PerWorld<Shared> {
    Shared() {
        onChestOpened.Add(World::Current(), [](const ChestDetail&, const ConsumedRewards&, const Completion&) {});
    }

    ConsumedRewards rewardResult;
    Event<const ConsumedRewards&> onRewardConsumed;
    Event<const IAPPackage&, const ConsumedRewards&> onIAPPackageConsumed;
    Event<const ChestDetail&, const ConsumedRewards&, const Completion&> onChestOpened;
};

/// One grant in progress. It keeps its own tally, since any change that it makes may set off another grant.
class Grant {
public:
    // Multiplies amounts, not draws: chances and random picks are made once and hold for the whole
    // quantity.
    explicit Grant(int multiply) : multiply_(multiply) {}

    void Apply(const RewardDetail& bundle) {
        // The order here is the order of the result, so the content of chests is listed before the
        // bundle's own currencies and items.
        for (const ChestReward& reward : bundle.chests) Apply(reward);
        for (const CurrencyReward& reward : bundle.currencies) Apply(reward);
        for (const ItemReward& reward : bundle.items) Apply(reward);
        for (const StatReward& reward : bundle.stats) Apply(reward);
    }

    void Apply(const ChestDetail& chest) {
        // The content is settled once and then multiplied: 10 coins with a multiplier of 3 give
        // 30. Only currencies and items are read from it, so a chest does not open further chests.
        const ChestContent& content = ChestAsset::Ins().GetActualChestContent(chest);
        for (const CurrencyReward& reward : content.currencies) Apply(reward);
        for (const ItemReward& reward : content.items) Apply(reward);
    }

    /// Saves, logs, and has `announce` tell of the result.
    const ConsumedRewards& Finish(std::string_view scope, const std::function<void(const ConsumedRewards&)>& announce) {
        {
            // The block ends before the announcement, so handlers run after the saves. Only the
            // stores that this grant has changed are saved.
            const SaveTogether together;
            if (currencyChanged_) UserCurrency::Ins().Save();
            if (inventoryChanged_) UserInventory::Ins().Save();
            if (statChanged_) UserData::Ins().Save();
        }
        if (GlobalConfig::Ins().VerboseLog()) LogResult(scope);

        // Set before the announcement, so that a handler that reads rewardResult() finds this
        // grant. Handlers are passed result_ itself, which a nested grant cannot change.
        ConsumedRewards& shared = Shared::Ins().rewardResult = result_;
        announce(result_);
        // A handler may have granted something of its own.
        return shared = result_;
    }

private:
    int Quantity(const BaseReward& reward) const { return reward.Amount() * multiply_; }

    void Apply(const CurrencyReward& reward) {
        Currency* currency = UserCurrency::Get(reward.contentId);
        // An unknown id costs only this entry; the rest of the bundle is still granted.
        if (!currency) return Log::Error("Can not apply Currency Reward with id {}", reward.contentId);
        const int quantity = Quantity(reward);
        currency->AddValue(quantity, false, UnitApplyType::Bundle);
        result_.list.push_back(std::make_shared<CurrencyConsumedReward>(reward.Icon(), *currency, quantity));
        currencyChanged_ = true;
    }

    void Apply(const ItemReward& reward) {
        // One roll decides on the whole quantity: with 4 to give, it is all 4 or none.
        if (!reward.RandomAbilityAdd()) return;
        const int quantity = Quantity(reward);
        if (reward.type == ItemRewardType::Specific) {
            AddItem(reward.contentId, reward.stats, quantity);
        } else if (const RandomContentDetail* drawn = DrawRandomItem(reward.contentId)) {
            // The drawn entry brings its own item and stats, while the quantity still comes from
            // the reward. All copies are of the same draw.
            AddItem(drawn->contentId, drawn->stats, quantity);
        }
    }

    void AddItem(int itemId, const DistinctStats& stats, int quantity) {
        const ItemDetail* detail = ItemAsset::Ins().Find(itemId);
        if (!detail) return Log::Error("Can not apply Random Item Reward with Item Id {}", itemId);
        Item& item = *UserInventory::FindOrCreate(*detail, stats);
        item.AddAmount(quantity, UnitApplyType::Single);
        result_.list.push_back(std::make_shared<ItemConsumedReward>(item, quantity));
        inventoryChanged_ = true;
    }

    void Apply(const StatReward& reward) {
        const int statId = reward.contentId;
        const int value = reward.value * multiply_;
        const bool held = reward.applyType == ApplyType::Override ? UserData::SetStat(statId, value)
                                                                  : UserData::AddStat(statId, value);
        if (!held) return Log::Error("Can not apply Stat Reward with id {}", statId);
        // Records the stat as it now stands, not the change: adding 3 to 7 is listed as 10.
        result_.list.push_back(std::make_shared<StatConsumedReward>(statId, UserData::Stat(statId).AsInt()));
        statChanged_ = true;
    }

    void Apply(const ChestReward& reward) {
        const ChestDetail* chest = ChestAsset::Ins().Find(reward.contentId);
        if (!chest) return;
        // Without a key the chest is opened inside this grant, so its content joins the same tally
        // and onChestOpened is not raised. With one, the player only receives keys to use later.
        if (!reward.useKey) return Apply(*chest);
        const int quantity = Quantity(reward);
        UserInventory::FindOrCreateChestKey(chest->id).AddAmount(quantity, UnitApplyType::Bundle);
        result_.list.push_back(std::make_shared<ChestKeyConsumedReward>(reward.Icon(), *chest, quantity));
        inventoryChanged_ = true;
    }

    void LogResult(std::string_view scope) const {
        Log::Info("{}", scope);
        // The text of a result can span several lines, and each is logged on its own to keep the
        // indent.
        std::istringstream lines(result_.ToString());
        for (std::string line; std::getline(lines, line);) Log::Info("\t{}", line);
    }

    int multiply_;
    ConsumedRewards result_;
    bool currencyChanged_ = false;
    bool inventoryChanged_ = false;
    bool statChanged_ = false;
};

// True for a bundle that holds one chest to be opened at once and nothing else. ConsumeReward
// hands that to OpenChest, so it is reported and announced as a chest; in a mixed bundle the chest
// is part of the reward.
bool IsLoneChest(const RewardDetail& reward) {
    return reward.chests.size() == 1 && !reward.chests.front().useKey && reward.currencies.empty() &&
           reward.items.empty() && reward.stats.empty();
}

}  // namespace

const ConsumedRewards& rewardResult() {
    return Shared::Ins().rewardResult;
}

Event<const ConsumedRewards&>& onRewardConsumed() {
    return Shared::Ins().onRewardConsumed;
}

Event<const IAPPackage&, const ConsumedRewards&>& onIAPPackageConsumed() {
    return Shared::Ins().onIAPPackageConsumed;
}

Event<const ChestDetail&, const ConsumedRewards&, const Completion&>& onChestOpened() {
    return Shared::Ins().onChestOpened;
}

const ConsumedRewards* ConsumeReward(const RewardDetail& reward, int multiply) {
    // Null means that nothing was tried, and the shared result still shows the grant before.
    if (multiply < 1) return nullptr;
    if (IsLoneChest(reward)) {
        const ChestDetail* chest = ChestAsset::Ins().Find(reward.chests.front().contentId);
        if (chest) return &OpenChest(*chest, multiply);
        // Emptied, or the caller would take the result of an earlier grant for this one.
        Shared::Ins().rewardResult.Clear();
        return &rewardResult();
    }
    Grant grant(multiply);
    grant.Apply(reward);
    return &grant.Finish("Consume Reward", [](const ConsumedRewards& result) { onRewardConsumed()(result); });
}

// Adds the amounts of a finished result once more, straight to the currencies and items that its
// entries point to. Nothing is drawn again, no Grant is made, and entries of other kinds are
// passed over.
void ConsumeReward(const ConsumedRewards& consumedRewards) {
    // A copy, because this may be the shared result, which a grant from a handler would overwrite.
    for (const auto& entry : std::vector(consumedRewards.list)) {
        if (const auto* money = dynamic_cast<const CurrencyConsumedReward*>(entry.get())) {
            money->currency->AddValue(entry->amount, true, UnitApplyType::Single);
        } else if (const auto* goods = dynamic_cast<const ItemConsumedReward*>(entry.get())) {
            goods->item->AddAmount(entry->amount, UnitApplyType::Single);
        }
    }
}

const ConsumedRewards& ConsumeIAPPackage(const InStorePackage& inStorePackage, int multiply) {
    const IAPPackage& package = *inStorePackage.Detail();
    Grant grant(multiply);
    grant.Apply(inStorePackage.RewardDetail());
    return grant.Finish("Consume IAP Package",
                        [&](const ConsumedRewards& result) { onIAPPackageConsumed()(package, result); });
}

const ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply, const Completion& onCompleted) {
    // Reported before anything is granted, and as one opening whatever the multiplier.
    ActionReport::Send(ActionDefinition::OpenChestAction(chest.id), 1);
    Grant grant(multiply);
    grant.Apply(chest);
    return grant.Finish("Open Chest", [&](const ConsumedRewards& result) {
        onChestOpened().Empty() ? onCompleted(result) : onChestOpened()(chest, result, onCompleted);
    });
}

const ConsumedRewards& OpenChest(const ChestDetail& chest, const Completion& onCompleted) {
    return OpenChest(chest, 1, onCompleted);
}

const RandomContentDetail* DrawRandomItem(int tableId) {
    const RandomDetail* table = ItemAsset::Ins().FindRandomDetail(tableId);
    // Null for an unknown table, and the item reward then gives nothing.
    if (!table) return nullptr;
    return table->DoRandom([](int itemId) {
        const Item* item = UserInventory::Find(itemId);
        // An item that the player does not hold fails this test just as a locked one does.
        return item && !item->Locked();
    });
}

}  // namespace pelora::RewardConsumer
