/*
 * Fills lists of views and reward widgets with data and reads the result back as text, child
 * counts and notes. The list tests share a box that already holds one instance of the cell
 * template, which the list can take as a view. The reward tests build a widget on a canvas, hand
 * it rewards of several kinds, and tap it where a handler should answer. Handlers leave notes, and
 * reading the notes empties them, so each check hears only what came after the last one.
 */
#include "definitions/features/chest_asset.h"
#include "ui/rewards/tooltip.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;

// The smallest view a list can fill: its number goes into a Label on its own node, so a whole list
// can be read back as text.
class Digit final : public BaseUIData<int> {
public:
    void SetData(const int& value) override { GetNode().GetOrAdd<Label>().SetText(std::to_string(value)); }
};

class ListTest : public WidgetTest {
protected:
    Template cell{"Digit", [](Node& root) { root.Add<Digit>(); }};
    Node& box = Node::Create("Box");
    // Members are built in the order they are declared, so the cell and the box must stay above
    // this one. The handle tests false once its node is destroyed, which shows whether a list kept
    // it.
    Handle<Node> first = Instantiate(cell, box);
    UIListContainer<int, Digit> list;
};

TEST_F(ListTest, ViewsAreMadeHiddenAndReused) {
    // The callback runs after SetData, as it already reads the new text. Three values leave three
    // children, not four, because the instance already in the box serves as one of the views.
    list.SetList(box, {1, 2, 3}, [this](Digit& view) { Note(Texts(view.GetNode())); });
    EXPECT_EQ(Heard(), "1 2 3");
    list.SetList(box, {4});
    EXPECT_EQ(Texts(box), "4");
    list.SetList(box, {5, 6, 7});
    EXPECT_EQ(Texts(box), "5|6|7");
    EXPECT_EQ(box.ChildCount(), 3);

    // Without a container the views are let go but the last list stays, so the 8 is not taken up.
    list.SetList(nullptr, {8});
    EXPECT_TRUE(list.UIList.empty());
    EXPECT_EQ(list.List(), std::vector({5, 6, 7}));
}

TEST_F(ListTest, ReplacingLeavesOnlyFreshViews) {
    list.replacePrefab = true;
    list.SetList(box, {1, 2});
    // The second call replaces every view of the first, and the instance from the start goes too,
    // leaving two children.
    list.SetList(box, {3, 4});
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Texts(box), "3|4");
    EXPECT_EQ(box.ChildCount(), 2);
}

TEST_F(ListTest, DestroyingSparesOnlyAViewThatIsTheTemplate) {
    list.destroyRedundant = true;
    // Adding the index tells equal values apart: {5, 5} reads 5 + 0 and 5 + 1, so "5|6".
    const auto bind = [](int value, Digit& view, int index) { view.SetData(value + index); };
    // The empty list in the middle makes every view redundant. This list is given no other
    // template, so `first` must outlive it for {5, 5} to have something to copy.
    for (const auto& values : {std::vector{1, 1, 1}, {}, {5, 5}}) list.SetList(box, values, bind);
    RunFrames();
    EXPECT_EQ(Texts(box), "5|6");
    EXPECT_TRUE(first);

    auto& component = box.Add<UIBaseListContainer<int, Digit>>();
    component.container = box;
    // Here the template is not a child of the box, so none is spared: an empty list brings the
    // count to 0 with no frame run in between.
    component.prefab = cell;
    component.destroyRedundant = true;
    component.SetList({});
    EXPECT_EQ(box.ChildCount(), 0);
    component.SetList({9});
    EXPECT_EQ(Texts(box), "9");
}

class RewardsTest : public WidgetTest {
protected:
    struct Portrait final : UIItemDetail {
        void SetItemDetail(const ItemDetail& /*item*/) override {}
    };

    template <class Kind>
    static Kind Reward(int contentId) {
        Kind reward;
        reward.contentId = contentId;
        reward.amount = {5, 5};
        reward.icon = "icons/star";
        return reward;
    }

    UIReward& Tile(RewardStyle style) {
        return *Build([&](Node& root) { RewardTile(root, style); }).FindInChildren<UIReward>();
    }
};

TEST_F(RewardsTest, AnItemsOwnTemplateTakesThePlaceOfTheIcon) {
    Templates::Ins().Add(TemplateKind::Piece, "Portrait", [](Node& root) { root.Add<Portrait>(); });
    ItemAsset::Ins().definitions.front().uiPrefab = {"Portrait"};
    UIReward& tile = Tile({});
    const auto shown = [&] { return std::pair(tile.icon->GetNode().ActiveSelf(), tile.prefabContainer->ActiveSelf()); };

    // Set twice, since a portrait left over from the first call would make the child count 2.
    for (int i = 0; i < 2; ++i) tile.SetData(RewardObject(Reward<ItemReward>(kHammer)));
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(tile.prefabContainer->ChildCount(), 1);
    // An empty reward changes neither the icon nor the portrait.
    tile.SetData(RewardObject());
    EXPECT_EQ(shown(), std::pair(false, true));
    tile.SetData(RewardObject(Reward<CurrencyReward>(kGold)));
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(RewardsTest, AmountsAndNamesReadAsTheKindOfRewardAsks) {
    UIReward& tile = Tile({.named = true});
    auto maybe = Reward<ItemReward>(kHammer);
    // At a chance of one half the reward may not come, so the text starts at x0 although both
    // amounts are 5.
    maybe.probability = 0.5f;
    tile.SetData(maybe);
    EXPECT_EQ(tile.amountText->Text(), "x0 ~ x5");
    tile.SetData(Reward<CurrencyReward>(kGold));
    EXPECT_EQ(Texts(tile.GetNode()), "5|Gold");

    // With this flag the currency loses its name and the stat keeps one. The stat's number comes
    // from its value, 2, not from its amount, 5.
    tile.nameTextForStatOnly = true;
    tile.SetData(RewardObject(Reward<CurrencyReward>(kGold)));
    EXPECT_EQ(Texts(tile.GetNode()), "x5");
    auto stars = Reward<StatReward>(kStars);
    stars.displayName = "Stars";
    stars.value = 2;
    tile.SetData(RewardObject(stars));
    EXPECT_EQ(Texts(tile.GetNode()), "x2|Stars");

    // Large counts are cut to thousands, not rounded: 12,345,678 / 1000 is 12,345.678 and reads
    // "x12,345K".
    Node& results = Build([](Node& root) {
        ConsumedRewardRow(root)->SetData(
            {{std::make_shared<ConsumedReward>("a", 7), std::make_shared<ConsumedReward>("b", 12'345'678)}});
    });
    EXPECT_EQ(Texts(results), "x7|x12,345K");
    const UIConsumedRewards& row = *results.FindInChildren<UIConsumedRewards>();
    EXPECT_EQ(row.RewardResults().list.size(), 2u);
    std::string shown;
    for (const UIConsumedReward* view : row.UIRewards()) {
        // A view of the row may hold no result, so this is tested before the name is read.
        if (!view->RewardResult()) continue;
        shown += view->RewardResult()->name;
        EXPECT_FALSE(view->RewardPrefab());
    }
    EXPECT_EQ(shown, "ab");
}

TEST_F(RewardsTest, TheInfoButtonAsksTheHandlerOfItsKind) {
    UIReward& tile = Tile({.info = true});
    tile.SetData(RewardObject(Reward<ItemReward>(kHammer)));
    // No item handler is set yet, which keeps the button off. The check has to come before the
    // slots are filled below.
    EXPECT_FALSE(tile.infoButton->Interactable());

    ChestAsset::Ins().chests.emplace_back("Wooden").id = kChest;
    const auto hear = [this](Node& target, const auto& detail) { Note(detail.name + "@" + target.Name()); };
    Tooltip& slots = Tooltip::Ins();
    slots.requestItemTooltip = {*this, hear};
    slots.requestCurrencyTooltip = {*this, hear};
    slots.requestChestTooltip = {*this, hear};
    slots.requestRandomItemTooltip = {*this, hear};
    slots.requestStatTooltip = {*this, [this](Node&, const StatDetail&) { Note("stat"); }};
    ItemAsset::Ins().itemRandoms.emplace_back("Lucky").id = 405;
    // No random item has the id 404, so its tap logs a message and leaves no note; 405 is the one
    // just added.
    auto draw = Reward<ItemReward>(404);
    draw.type = ItemRewardType::Random;
    auto lucky = draw;
    lucky.contentId = 405;

    for (const RewardObject& reward :
         std::vector<RewardObject>{Reward<ItemReward>(kHammer), Reward<CurrencyReward>(kGold),
                                   Reward<ChestReward>(kChest), Reward<StatReward>(kStars), draw, lucky}) {
        tile.SetData(reward);
        Tap("infoButton");
    }
    // Six taps give four notes: the stat asks nobody although its slot is filled, and 404 is not
    // found.
    EXPECT_EQ(Heard(), "Hammer@infoButton Gold@infoButton Wooden@infoButton Lucky@infoButton");
    EXPECT_TRUE(Logged("Try Request show random item tooltip but can not find random detail id 404"));
    EXPECT_THROW(Tooltip::ShowChestTooltip(tile.GetNode(), nullptr), std::invalid_argument);
}

TEST_F(RewardsTest, ARewardNodeIsClaimedOnlyWhileItCanBe) {
    auto& node = *Build([](Node& root) { RewardNode(root); }).FindInChildren<UIProgressReward>();
    node.onClaimClicked.Add(*this, [this] { Note("claim"); });
    node.SetReward(RewardDetail(std::vector<RewardObject>{Reward<CurrencyReward>(kGold)}));
    // The locked round comes first and must stay silent; the second must then give exactly one
    // claim.
    for (const bool canClaim : {false, true}) {
        node.SetCanClaim(canClaim);
        node.SetUnlocked(canClaim);
        Tap(node.GetNode().Position());
        EXPECT_EQ(Heard(), canClaim ? "claim" : "");
        EXPECT_NE(node.lockedNode->ActiveSelf(), canClaim);
    }
    EXPECT_EQ(Texts(node.GetNode()), "x5");
}

}  // namespace
}  // namespace pelora
