/*
 * Checks what the collection shows for given cards and levels: a donut has a progress bar, an
 * upgrade button or neither, and a badge tells that some donut can be upgraded. Commands change
 * the saved data, and a visit to the tab brings the result on screen.
 */
#include "board/state/user_collection_save_data.h"
#include "screens/collection/ui_collection.h"
#include "support/game_test.h"

namespace pelora {
namespace {

class CollectionTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    void Visit(std::string_view tab) {
        Drive(fmt::format("tap {}", tab));
        Drive("settle");
    }

    static bool BadgeShows() { return FindInScene<UICollectionNode>()->collectionBtnNotiNode->ActiveSelf(); }
};

TEST_F(CollectionTest, ADonutShowsItsCardsOrItsUpgradeOrNeither) {
    UserCollectionSaveData::Ins().CheatUpgradeLevel(DonutsConfig::Ins().DonutsList[0].id);
    Drive("set cards Pink 3");
    Visit("collectionTabBtn");
    const CollectionItem& pink = *FindInScene<UICollection>()->uiCollectionItems[0];
    const auto shown = [&] {
        return std::pair{pink.rectProgess->ActiveSelf(), pink.btnUpgrade->GetNode().ActiveSelf()};
    };
    // The donut was raised to level 2, where ten cards are needed: 3 of 10 fill 0.3 of the bar,
    // while the 12 set later fill it to 1 and no further.
    EXPECT_FLOAT_EQ(pink.progressor->Percent(), 0.3f);
    EXPECT_EQ(shown(), std::pair(true, false));

    Visit("homeTabBtn");
    Drive("set cards Pink 12");
    Visit("collectionTabBtn");
    EXPECT_EQ(pink.progressor->Percent(), 1);
    EXPECT_EQ(shown(), std::pair(false, true));

    Drive("set coins 9000");
    Drive("set cards Pink 200");
    // Three taps take the donut from level 2 to 5, where neither bar nor button is left.
    for (int level = 2; level < 5; ++level) Drive("tap btnUpgradePink");
    EXPECT_EQ(pink.donutSprite->sprite.Name(), "donuts/pink_5_whole");
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(CollectionTest, TheBadgeShowsWhileAnyDonutCanBeUpgraded) {
    EXPECT_FALSE(BadgeShows());
    Drive("set cards Pink 3");
    Drive("set cards Green 1");
    EXPECT_TRUE(BadgeShows());

    Visit("collectionTabBtn");
    Drive("tap btnUpgradePink");
    // The upgrade used up Pink's readiness, and Green's single card is too few to keep the badge
    // on.
    EXPECT_FALSE(BadgeShows());
}

}  // namespace
}  // namespace pelora
