/*
 * Checks how the inventory makes, finds, counts, unlocks and drops items and chest keys, and what
 * it tells its listeners meanwhile. Listen hooks the fixture up to the events and to three
 * notification scopes, each of which appends a word to one string. Heard hands that string over
 * and empties it, so each expectation covers only the calls since the last one, in their exact
 * order. Items and keys share the pattern of clamped amounts but differ in number type and in what
 * a change of zero raises.
 */
#include <limits>

#include "definitions/features/unlock_content_asset.h"
#include "userdata/sample_player.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class InventoryTest : public SamplePlayerTest {
protected:
    void Listen() {
        UserInventory& inventory = UserInventory::Ins();
        // Builds a handler for either amount event. The generic first parameter lets one lambda
        // serve both items and chest keys.
        const auto change = [this](const char* sign) {
            return [this, sign](auto&, int amount, UnitApplyType) { heard += fmt::format("{}({}) ", sign, amount); };
        };
        inventory.onItemAdded.Add(*this, change("added"));
        inventory.onItemRemoved.Add(*this, change("removed"));
        inventory.onChestKeyAdded.Add(*this, change("added"));
        inventory.onChestKeyRemoved.Add(*this, change("removed"));
        inventory.onItemUpdated.Add(*this, [this](Item&) { heard += "updated "; });
        inventory.onChestKeyUpdated.Add(*this, [this](ChestKey&) { heard += "updated "; });
        // The scope is copied into each handler because the loop variable is gone when the handler
        // runs. The final false asks for no call on subscribing, which would put words into the
        // log before the first change.
        for (const std::string scope : {"pelora.Item", "9201", "9401"}) {
            inventory.Subscribe(scope, {*this, [this, scope](BaseUserData&) { heard += scope + " "; }}, false);
        }
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(InventoryTest, StartsWithEveryActiveItemAndDropsThoseThatHaveGone) {
    EXPECT_EQ(Hammer().Amount(), 8);
    EXPECT_EQ(Hammer().GetStat(kPower), 2.5f);
    EXPECT_EQ(Hammer().GetStat(kRank), -1);
    EXPECT_TRUE(UserInventory::Find(kSkin)->Locked());
    EXPECT_FALSE(UserInventory::Find(kRelic));
    EXPECT_FALSE(UserInventory::Find<Sword>(kHammer));
    EXPECT_FALSE(Hammer().Attr(kPower) || Hammer().Reference(kPower)) << "a stat is neither";

    Restart();
    // The skin is the last item of the asset, so this takes its definition away before the
    // inventory is next asked for.
    ItemAsset::Ins().items.pop_back();
    EXPECT_FALSE(UserInventory::Find(kSkin));
}

TEST_F(InventoryTest, AmountsAreClampedAndTheEventsTellTheRealChange) {
    Listen();
    // The hammer starts at 8 and stops at 10, so adding 5 reports 2. Taking 20 from 10 stops at 0
    // and reports -10.
    Hammer().AddAmount(5);
    EXPECT_EQ(Heard(), "pelora.Item 9201 added(2) updated ");
    Hammer().AddAmount(-20);
    EXPECT_EQ(Heard(), "pelora.Item 9201 removed(-10) updated ");
    // A change of zero still notifies the scopes and raises the update, but neither the added nor
    // the removed event.
    Hammer().AddAmount(0);
    EXPECT_EQ(Heard(), "pelora.Item 9201 updated ");
    Hammer().SetStat(kPower, 3.5f);
    Hammer().SetEnum(7, 2);
    EXPECT_EQ(Heard(), "pelora.Item 9201 updated pelora.Item 9201 updated ");

    ChestKey& key = UserInventory::FindOrCreateChestKey(kChest);
    key.AddAmount(1);
    // For a key, a change of zero notifies the scope alone and raises no update, unlike an item.
    // The lone 9401 in the middle of the expected text is this call.
    key.AddAmount(0);
    key.AddAmount(-3);
    EXPECT_EQ(Heard(), "9401 added(1) updated 9401 9401 removed(-1) updated ");
    EXPECT_THAT(UserInventory::Ins().ChestKeys(), ElementsAre(&key));
}

TEST_F(InventoryTest, SumsSaturate) {
    ChestKey& key = UserInventory::FindOrCreateChestKey(kChest);
    key.AddAmount(std::numeric_limits<int>::max());
    key.AddAmount(1);
    EXPECT_EQ(key.Amount(), std::numeric_limits<int>::max());

    // Keys count in int and items in 64 bits, so each is pushed past its own limit. The sum must
    // stop there, since signed overflow is undefined behaviour.
    Item& relic = *UserInventory::FindOrCreate(kRelic);
    relic.SetAmount(std::numeric_limits<std::int64_t>::max());
    relic.AddAmount(1);
    EXPECT_EQ(relic.Amount(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(InventoryTest, DistinctItemsAreFoundAgainByTheirValues) {
    const DistinctEnums red{{7, 1}};
    const int first = UserInventory::FindOrCreate<Sword>(kSword, {{kRank, 1}})->Id();
    const int second = UserInventory::FindOrCreate<Sword>(kSword, {{kRank, 2}}, red)->Id();
    // Asking with distinct enums alone gives the relic an id of its own instead of its detail's
    // id.
    const int relic = UserInventory::FindOrCreate(kRelic, red)->Id();
    EXPECT_NE(first, second);
    EXPECT_NE(relic, kRelic);

    Restart();
    EXPECT_EQ(UserInventory::FindOrCreate<Sword>(kSword, {{kRank, 1}})->Id(), first);
    EXPECT_EQ(UserInventory::FindByDetail(kSword, red)->Id(), second);
    EXPECT_EQ(UserInventory::FindOrCreate(kRelic, red)->Id(), relic);
    // The red sword has rank 2 and the rank 1 sword has no such enum. Both filters must match the
    // same item, so nothing is found.
    EXPECT_FALSE(UserInventory::FindByDetail(kSword, {{kRank, 1}}, red));
    EXPECT_EQ(UserInventory::FindAll<Sword>([](const Sword& sword) { return sword.GetEnum(7) == 1; })->size(), 1u);

    UserInventory::RemoveAll<Sword>();
    // Having no swords gives an empty list, while asking for the base type gives no list at all,
    // even though the hammer is still there.
    EXPECT_THAT(*UserInventory::FindAll<Sword>(), IsEmpty());
    EXPECT_EQ(UserInventory::FindAll<Item>(), std::nullopt);
    EXPECT_EQ(Hammer().Amount(), 8);
}

TEST_F(InventoryTest, WithoutStatFiltersAnInactiveItemIsMadeOnce) {
    // With the stat filter empty, the relic is made under its detail's id and the enum does not
    // set it apart. The second round finds the first one's item, so the amount reaches 1 + 1 = 2.
    for (int reward = 0; reward < 2; ++reward) UserInventory::FindOrCreate(kRelic, {}, {{7, 1}})->AddAmount(1);
    EXPECT_EQ(UserInventory::Find(kRelic)->Amount(), 2);
}

TEST_F(InventoryTest, RefusesAnIdInUseAndADetailThatDoesNotExist) {
    // The second argument is the id wanted for the new sword, and the hammer already has it. The
    // call logs and returns nothing, and the hammer stays what it was.
    EXPECT_FALSE(UserInventory::Create(kSword, kHammer));
    EXPECT_TRUE(Logged("Item with Id 9201 exists"));
    EXPECT_EQ(Hammer().DetailId(), kHammer);

    EXPECT_THAT([] { UserInventory::Create(404); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("ItemDetailId 404 is not exist in assets")));
    EXPECT_THAT([] { UserInventory::FindOrCreate(ItemAsset::Ins().Find(404)); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("ItemDetail is null.")));
}

TEST_F(InventoryTest, AConditionUnlocksTheItemsThatWaitForItOnce) {
    const UnlockConditionDetail reached(1, "Level 5"), other(2, "Level 9");
    UnlockContentDetail content(9501, "Sprinkles");
    content.SetUnlockCondition(&reached);
    // The last item is the skin, the one that starts locked.
    ItemAsset::Ins().items.back().SetUnlockContent(&UnlockContentAsset::Ins().AddContent(content));

    UserInventory& inventory = UserInventory::Ins();
    // Neither a null condition nor one that no item waits for unlocks anything.
    EXPECT_THAT(inventory.UnlockItems(nullptr), IsEmpty());
    EXPECT_THAT(inventory.UnlockItems(&other), IsEmpty());
    EXPECT_THAT(inventory.UnlockItems(&reached), ElementsAre(UserInventory::Find(kSkin)));
    // The skin is open by now, so the same condition returns it no second time. The unlocking has
    // marked the inventory for saving.
    EXPECT_THAT(inventory.UnlockItems(&reached), IsEmpty());
    EXPECT_TRUE(inventory.dirty);
}

}  // namespace
}  // namespace pelora
