/*
 * Exercises the gift and pie popups, whose reels draw perks that the player chooses and then
 * claims, and follows a perk into the board, the collection and the save. Most tests open a popup
 * at a given level, turn the first reel to a known stat or script the random source, then tap a
 * perk and a claim or close button. Steps are separated by waits because reels, hands and popups
 * move over time. Some tests replace the popup's template, the save store or the ad service to see
 * how a failure is handled.
 */
#include <set>

#include "board/game_manager.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "engine/data/random.h"
#include "engine/screens/messages.h"
#include "platform/local/faults.h"
#include "screens/gifts/perk_popups.h"
#include "screens/gifts/pickups.h"
#include "screens/gifts/ui_custom_pie_fillbar.h"
#include "screens/perks/gift_booster_action_mapper.h"
#include "screens/perks/reward_spin_handler.h"
#include "screens/run/use_booster_popup.h"
#include "support/game_test.h"
#include "support/killed_save_store.h"
#include "ui/hud/user_texts.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

using namespace UserProperty;

// Each test begins in a run with two dishes on the board, both of one colour, so that perks which
// depend on the board's colours have a predictable answer.
class PerksTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        SetTutorialComplete(1);
        SetHasRated(1);
        Drive("start");
        Drive("set board 0,0=MM---- 2,2=MMM---");
    }

    // The level is set before Show, because the number of perks and the sizes of the card prizes
    // depend on it. The reference holds until the popup has closed.
    BakeryGiftPopup& OpenGift(int level) {
        SetLevel(level);
        BakeryGiftPopup& popup = BakeryGiftPopup::Show();
        Drive("settle");
        return popup;
    }

    // The pause lets the popup react to the chosen perk before the second button is tapped.
    void Choose(std::string_view perk, std::string_view then) {
        Drive(fmt::format("tap {}", perk));
        Drive("wait 0.3");
        Drive(fmt::format("tap {}", then));
        Drive("settle");
    }

    void Close() {
        Drive("tap closeBtn");
        Drive("settle");
    }

    // The box that a won level brings takes a tray slot, so slot 0 is emptied first; later tests
    // look for the gift there.
    void WinLevel() {
        Drive("set tray 0 empty");
        SetScore(MaxScore());
        Drive("wait 0.5");
    }

    static SnapToItem& FirstReel(const PerkPopup& popup) { return *popup.perkTable->perkItems[0]->snapToItem; }

    // Lists the reel's children as laid out, including the copies at both ends, so an index here
    // is also a number of pitches.
    static std::vector<UserStatId> ItemsOf(const SnapToItem& reel) {
        std::vector<UserStatId> stats;
        for (Node* item : reel.infScroll->scrollRect->content->Children())
            stats.push_back(item->Get<UIUserStat>()->stat);
        return stats;
    }

    // Puts the first match under the marker: a stat at index 3 needs an offset of three pitches.
    // The stat must be on the reel, as find would otherwise give the end, one pitch past the last
    // child. Stopping the automatic scroll comes last, so that the reel comes to rest from the new
    // offset.
    static void TurnTo(SnapToItem& reel, UserStatId stat) {
        const std::vector<UserStatId> items = ItemsOf(reel);
        reel.infScroll->SetOffset(reel.infScroll->Pitch() * (std::ranges::find(items, stat) - items.begin()));
        reel.StopAutoScroll();
    }

    static const DonutsData& Donut(ColorType color) { return *DonutsConfig::Ins().GetDonutDataByColor(color); }
    static int CardsOf(ColorType color) {
        return UserCollectionSaveData::Ins().GetCollection(Donut(color).id)->amountCardUpgrade;
    }
    // Counts a node only if it is active, so a hidden hand or button does not pass for a shown
    // one.
    static bool IsUp(std::string_view name) { return SceneRoot().FindDescendant(name, Search::Active) != nullptr; }
};

TEST_F(PerksTest, HigherLevelsOfferMorePerksMoreCardsAndFinerBoxes) {
    struct Case {
        int level, perks, leastCards, mostCards;
        const char* box;
    };
    // The level is won first so that a gift box stands in the scene, where its picture can be
    // compared for each level.
    WinLevel();
    // The cases sit on both sides of the thresholds: a second perk and the second box come between
    // 5 and 6, the third perk at 10, and larger card prizes with the third box at 11.
    for (const Case& c :
         {Case{5, 1, 1, 5, "board/gift_1"}, Case{6, 2, 1, 10, "board/gift_2"}, Case{9, 2, 1, 10, "board/gift_2"},
          Case{10, 3, 1, 10, "board/gift_2"}, Case{11, 3, 5, 20, "board/gift_3"}}) {
        SCOPED_TRACE(c.level);
        Node& popup = OpenGift(c.level).GetNode();
        EXPECT_EQ(std::ssize(popup.FindAllInChildren<UIPerkItem>()), c.perks);
        EXPECT_EQ(FindInScene<LevelUpGiftbox>()->giftboxImage->sprite.Name(), c.box);

        UIPerkItemCard& card = *popup.FindInChildren<UIPerkItemCard>();
        for (const auto [luck, amount] : {std::pair{0.0, c.leastCards}, std::pair{1.0, c.mostCards}}) {
            // Enabling the card makes it draw its amount anew, so the scripted luck has to be in
            // place before that. Luck 0 gives the smallest amount and luck 1 the largest.
            card.SetEnabled(false);
            Random::Ins().Script({luck});
            card.SetEnabled(true);
            EXPECT_EQ(card.cardAmountText->Text(), fmt::format("+{}", amount));
        }
        Close();
    }
}

TEST_F(PerksTest, ReelsHoldOnlyChosenBoostersAndCardsThatAreStillOfUse) {
    SelectBoosterLocalData::Ins().SaveSelectedBoosterInLevel({kBoosterHammer});
    // Upgrades until the call reports that no further level is possible. Cards for a fully
    // upgraded donut are of no use and must leave the reel.
    while (UserCollectionSaveData::Ins().CheatUpgradeLevel(Donut(ColorType::Brown).id)) {
    }
    SnapToItem& reel = FirstReel(OpenGift(1));
    const std::vector<UserStatId> items = ItemsOf(reel);
    // The set drops the repeated ends, leaving each distinct stat once.
    const std::set<int> offered(items.begin(), items.end());

    for (const UserStatId stat : {kBoosterHammer, kCardYellow, kBoosterOven}) EXPECT_TRUE(offered.contains(stat));
    for (const UserStatId stat : {kBoosterBrush, kCardBrown, kCardMint}) EXPECT_FALSE(offered.contains(stat));
    // Each end repeats the other, or the wrap would show.
    ASSERT_EQ(items.size(), offered.size() + 2);
    // With three items A B C the reel holds C A B C A: five children, where the first equals index
    // 3 and the last equals index 1.
    EXPECT_EQ(items.front(), items[items.size() - 2]);
    EXPECT_EQ(items.back(), items[1]);

    // Switching the reel off and on must neither add its items a second time nor change their
    // order.
    reel.GetNode().SetActive(false);
    reel.GetNode().SetActive(true);
    EXPECT_EQ(ItemsOf(reel), items);
}

TEST_F(PerksTest, AReelRunsDownFrameByFrameAndLandsOnTheNearestItem) {
    SnapToItem& reel = FirstReel(OpenGift(4));
    // The counts are exact for steps of a sixtieth of a second: 77 frames are about 1.3 seconds
    // and 98 about 1.6. A change in how the reel slows down shows up here.
    for (const auto [luck, expected] : {std::pair{0.0, 77}, std::pair{1.0, 98}}) {
        Random::Ins().Script({luck});
        reel.ToggleAutoScroll();
        int frames = 0;
        for (; reel.isAutoScrolling; ++frames) World::Current().Step(1.0 / 60);
        EXPECT_EQ(frames, expected);
    }

    // The last two are where a long frame can leave it: turns away from its content.
    const float turn = reel.infScroll->finalWheelList.size();
    // A reel halfway between two items goes to the even index, so 1.5 and 2.5 both land on 2.
    // Whole turns drop out: three turns back plus 1.2 pitches lands on 1, and two turns on plus
    // 3.9 lands on 4.
    for (const auto [pitches, index] : {std::pair{1.5f, 2}, {2.5f, 2}, {-3 * turn + 1.2f, 1}, {2 * turn + 3.9f, 4}}) {
        reel.infScroll->SetOffset(pitches * reel.infScroll->Pitch());
        reel.SnapToNearestItem();
        Drive("wait 0.5");
        EXPECT_EQ(reel.itemStatId, ItemsOf(reel)[index]);
        EXPECT_NEAR(reel.snappedGO->WorldRect().Center().y, reel.GetNode().WorldRect().Center().y, 0.1);
    }
}

TEST_F(PerksTest, AReelRestsOnAnItemUntilItsFirstSpin) {
    // This keeps the original builder, since the template registered under the same name is
    // replaced below and the replacement still calls it.
    const Template gift = Templates::Ins().Get(BakeryGiftPopup::kName);
    // Unlisted, the reels keep the scroll views that a spin would turn off.
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        Templates::Ins().Add(TemplateKind::Popup, BakeryGiftPopup::kName, [&gift, listed](Node& root) {
            gift.build(root);
            if (!listed) root.FindInChildren<RewardSpinHandler>(Search::All)->snapToItemList.clear();
        });
        SetLevel(6);
        const BakeryGiftPopup& popup = BakeryGiftPopup::Show();
        for (int frame = 0; frame < 20; ++frame) {
            World::Current().Step(1.0 / 60);
            for (const auto& item : popup.perkTable->perkItems) {
                const InfiniteScroll& reel = *item->infScroll;
                if (!reel.HasItems()) continue;
                // Resting on an item means an offset of a whole number of pitches. An offset of
                // 2.5 pitches would leave half a pitch over and show two half items.
                ASSERT_EQ(std::fmod(reel.Offset(), reel.Pitch()), 0) << "at frame " << frame << ": " << reel.Offset();
            }
        }
        Close();
    }
}

TEST_F(PerksTest, ReelsThatCannotTurnOrLandStillLetThePlayerChoose) {
    // Each entry damages the popup right after it is built, before its reels first run. Whatever
    // is broken, the popup has to reach the point where its buttons are shown.
    const struct {
        const char* fault;
        std::function<void(Node&)> spoil;
    } faults[] = {
        {"no reel", [](Node& root) { root.FindInChildren<RewardSpinHandler>(Search::All)->snapToItemList.clear(); }},
        {"empty reels",
         [](Node& root) {
             for (InfiniteScroll* reel : root.FindAllInChildren<InfiniteScroll>(Search::All)) {
                 reel->DefaultStatPrefabs.clear();
                 reel->CardPrefabs.clear();
                 reel->StatPrefabs.clear();
             }
         }},
        {"no snap force",
         [](Node& root) {
             for (SnapToItem* reel : root.FindAllInChildren<SnapToItem>(Search::All)) reel->snapForce = 0;
         }},
        {"a snap force that pushes away",
         [](Node& root) {
             // A negative force drives the reel away from its item, so it would never arrive by
             // snapping alone.
             for (SnapToItem* reel : root.FindAllInChildren<SnapToItem>(Search::All)) reel->snapForce = -40;
         }},
        {"a reel that is not there",
         [](Node& root) { root.FindInChildren<RewardSpinHandler>(Search::All)->snapToItemList.emplace_back(); }},
        {"a reel without its scroll",
         [](Node& root) { root.FindInChildren<SnapToItem>(Search::All)->infScroll = nullptr; }},
        {"items that name no perk",
         [](Node& root) {
             // The bare item has a size but no stat component, so a reel can stop on it without
             // learning which perk it stands for.
             const Template bare{"BarePerk", [](Node& item) { item.SetSize({184, 184}); }};
             for (InfiniteScroll* reel : root.FindAllInChildren<InfiniteScroll>(Search::All)) {
                 for (auto& booster : reel->DefaultStatPrefabs) booster.ItemTransform = bare;
                 for (auto& card : reel->CardPrefabs) card.CardTransform = bare;
                 for (auto& booster : reel->StatPrefabs) booster.ItemTransform = bare;
             }
         }},
    };
    const Template gift = Templates::Ins().Get(BakeryGiftPopup::kName);
    for (const auto& [fault, spoil] : faults) {
        SCOPED_TRACE(fault);
        Templates::Ins().Add(TemplateKind::Popup, BakeryGiftPopup::kName, [&gift, &spoil](Node& root) {
            gift.build(root);
            spoil(root);
        });
        OpenGift(6);
        Drive("wait 4");
        EXPECT_TRUE(IsUp("respinBtn") && IsUp("viewBoardBtn"));
        // Visible buttons alone would not reveal an exception that was caught and logged on the
        // way.
        EXPECT_EQ(Log::ExceptionCount(), 0);
        Close();
    }
}

TEST_F(PerksTest, ACardPerkAddsItsCardsToTheCollectionOnlyWhenClaimed) {
    for (const bool claims : {false, true}) {
        SnapToItem& reel = FirstReel(OpenGift(11));
        TurnTo(reel, kCardYellow);
        // The amount is read while the popup is open, because the card that holds it goes away
        // with the popup.
        const int amount = reel.GetCard()->CardAmount();
        EXPECT_EQ(reel.perkDescription->Text(),
                  fmt::format("<color=#FFC41E>+{}</color> <color=#fddb8c>Vanilla</color> Cards", amount));
        // The second perk is chosen first and then given up for the first, so the claim must grant
        // the latest choice.
        Drive("tap perkBtn2");
        Choose("perkBtn1", claims ? "claimBtn" : "closeBtn");
        EXPECT_EQ(CardsOf(ColorType::Yellow), claims ? amount : 0);
    }
    // The prize goes into the collection's own count, and the stat that names the card stays at
    // zero.
    EXPECT_EQ(CardYellow(), 0);
}

TEST_F(PerksTest, ACardPrizeOfMoreThanOneIsWordedInThePlural) {
    for (const auto& [amount, text] : {std::pair{1, "<color=#FFC41E>+1</color> <color=#b0ce44>Matcha</color> Card"},
                                       {4, "<color=#FFC41E>+4</color> <color=#b0ce44>Matcha</color> Cards"}}) {
        EXPECT_EQ(GiftBoosterActionMapper::GetBoosterCardDescription(kCardGreen, amount), text);
    }
}

TEST_F(PerksTest, AGlazeNameReadsOnBothTicketsAndItsTextStaysAsItIs) {
    // The weights add up to 1, so black gives 0 and white gives 1. The Chocolate colour #a94b31
    // comes to about 0.37, under the 0.5 asked for below, while Strawberry reaches about 0.69
    // unaided.
    const auto brightness = [](Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; };
    struct Case {
        UserStatId card;
        std::string_view glaze;
        std::string_view color;
        /// Too dark for the plain ticket.
        bool lifted;
    };
    for (const auto& [card, glaze, color, lifted] :
         {Case{kCardBrown, "Chocolate", "#a94b31", true}, Case{kCardYellow, "Vanilla", "#fddb8c", false},
          Case{kCardPink, "Strawberry", "#ff97c8", false}}) {
        SnapToItem& reel = FirstReel(OpenGift(11));
        TurnTo(reel, card);
        const Label& text = *reel.perkDescription;
        const std::string plain = fmt::format("+{} {} Cards", reel.GetCard()->CardAmount(), glaze);
        EXPECT_EQ(text.Text(), fmt::format("<color=#FFC41E>+{}</color> <color={}>{}</color> Cards",
                                           reel.GetCard()->CardAmount(), color, glaze));
        // Character positions count what is shown, not the colour tags, so the name is looked up
        // in the plain wording. In "+5 Chocolate Cards" it begins at 3.
        const int name = static_cast<int>(plain.find(glaze));
        const Color shown = text.CharacterColor(name);
        // The markup keeps the glaze's own colour even when the drawn one is lifted, so text and
        // picture are checked separately.
        EXPECT_EQ(shown == Color::Parse(color), !lifted) << glaze;
        EXPECT_GE(brightness(shown), 0.5f) << glaze;
        EXPECT_EQ(text.CharacterColor(0), Color::Hex(0xFFC41E)) << glaze;

        // The chosen ticket is pink.
        Drive("tap perkBtn1");
        // On the chosen ticket every character takes the label's own colour, whatever the tags
        // say.
        for (int index = 0; index < text.CharacterCount(); ++index) {
            EXPECT_EQ(text.CharacterColor(index), text.color) << glaze << " at " << index;
        }
        // A second tap on the same perk takes the choice back, and the tagged colours must return
        // exactly.
        Drive("tap perkBtn1");
        EXPECT_EQ(text.CharacterColor(name), shown) << glaze;
        EXPECT_EQ(text.CharacterColor(0), Color::Hex(0xFFC41E)) << glaze;
        Close();
    }
}

TEST_F(PerksTest, ColourPerksTakeAColourOfTheBoardOrElseAnUnlockedOne) {
    TurnTo(FirstReel(OpenGift(4)), kBoosterPaint);
    EXPECT_TRUE(Shows("change its color to <color=#7eedb5>Mint"));
    // The board loses its mint after the offer was made. The claimed perk still has to paint with
    // the colour that it named.
    Drive("set board 1,1=PPB---");
    Choose("perkBtn1", "claimBtn");
    // Its instructions name the colour as the perk did.
    ASSERT_TRUE(UseBoosterPopup::Ins());
    EXPECT_EQ(UseBoosterPopup::Ins()->descriptionText->Text(),
              "Tap a donut to change its color to <color=#7eedb5>Mint</color>");
    Drive("pick 1 1");
    Drive("settle");
    // The dish held two colours and now has one, so the booster recoloured all of its slices.
    EXPECT_EQ(GameManager::Ins().ColorsOnBoard(), std::vector{ColorType::Mint});

    Drive("wait 1");
    TurnTo(FirstReel(OpenGift(4)), kBoosterEraser);
    Drive("tap perkBtn1");
    Drive("wait 0.3");
    Drive("tap claimBtn");
    // It acts at once, as its perk's popup has gone.
    for (int frame = 0; frame < 60 && !UseBoosterPopup::Ins(); ++frame) Drive("wait 0.02");
    ASSERT_TRUE(UseBoosterPopup::Ins());
    EXPECT_EQ(UseBoosterPopup::Ins()->descriptionText->Text(),
              "Remove any donuts containing the color <color=#7eedb5>Mint</color>");
    Drive("settle");
    Drive("wait 1");
    ASSERT_TRUE(GameManager::Ins().ColorsOnBoard().empty());

    // The eraser has emptied the board, so the colours now come from the unlocked list, where each
    // must appear exactly once.
    for (const UIPerkItemColor* item : OpenGift(4).GetNode().FindAllInChildren<UIPerkItemColor>()) {
        EXPECT_EQ(std::ranges::count(UserBoardSaveData::Ins().UnlockedColorList, item->SliceColor()), 1);
    }
}

TEST_F(PerksTest, EveryBoosterPerkStartsItsOwnBoosterFreeOfCharge) {
    for (const BoosterData& booster : BoostersConfig::Ins().BoosterLs) {
        SCOPED_TRACE(booster.BoosterName);
        Drive("set board 0,0=MM---- 2,2=MMM---");
        // The stock is compared before and after, because a perk grants one use and must not take
        // it from the player's own boosters.
        const int stock = Get(booster.BoosterStatId).AsInt();
        PerkPopup::HandleSelectedPerk(booster.BoosterStatId, 0, ColorType::Mint);
        Drive("wait 0.1");
        ASSERT_TRUE(UseBoosterPopup::Ins());
        EXPECT_EQ(UseBoosterPopup::Ins()->titleText->Text(), booster.BoosterName);
        EXPECT_EQ(Get(booster.BoosterStatId).AsInt(), stock);
        // Leaving and starting again ends the booster underway, so that the next one in the list
        // is not refused because of it.
        GameEvents::Send("BackToMain");
        Drive("start");
    }
    // The level is a stat but not a booster: it has no description, and selecting it as a perk
    // starts nothing.
    EXPECT_EQ(GiftBoosterActionMapper::GetBoosterDescription(kLevel), "");
    PerkPopup::HandleSelectedPerk(kLevel, 0, ColorType::None);
    EXPECT_FALSE(GameManager::Ins().IsBoosterInProgress());
}

// The tray that takes the place of an opened gift and the perk that the gift gives are one write: a kill between the
// two would keep the new tray without the perk.
TEST_F(PerksTest, AKillKeepsTheTrayAfterAGiftWithItsPerkOrNeither) {
    // Repeats the claim with the store killed after 0, 1, 2 and more writes, until one claim
    // finishes before the kill. The limit of ten ends the test if that never happens.
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(fmt::format("killed after {} writes", writes));
        ASSERT_LT(writes, 10);
        Drive("start");
        for (int slot = 0; slot < 3; ++slot) Drive(fmt::format("set tray {} empty", slot));
        OpenGift(2);
        // The store is replaced once the gift is open, so the count covers the writes of the claim
        // and not those of the setup.
        const KilledSaveStore& store = KilledSaveStore::After(writes);
        Choose("perkBtn1", "claimBtn");
        const bool outlived = store.Outlived();
        Boot();
        const Json stored = State().At("stored");
        // An empty slot is stored as null, so a tray without nulls has been dealt anew. That has
        // to agree with a stored booster in both directions.
        const bool dealt = std::ranges::count(stored.At("tray").Items(), Json()) == 0;
        EXPECT_EQ(dealt, !stored.At("boosters").Items().empty()) << stored.Dump();
        if (outlived) break;
    }
}

TEST_F(PerksTest, AGiftThatWaitsForThePiePopupLeavesThatAloneAndCanBeClaimed) {
    SetLevel(2);
    SetSkipits(1);
    PieSpinPopup::Show();
    Drive("settle");
    TurnTo(FirstReel(*PieSpinPopup::Instance()), kCardYellow);
    // The pie popup is still open, so the buttons tapped next belong to it and the gift waits
    // behind.
    BakeryGiftPopup::Show();
    Choose("perkBtn1", "claimAdsBtn");
    // The one skip token has paid for the claim in place of an ad.
    EXPECT_EQ(Skipits(), 0);
    EXPECT_GT(CardsOf(ColorType::Yellow), 0);

    ASSERT_TRUE(BakeryGiftPopup::Instance());
    Choose("perkBtn1", "claimBtn");
    EXPECT_TRUE(GameManager::Ins().IsBoosterInProgress());
}

TEST_F(PerksTest, AGiftThatFollowsAnotherAtOnceIsTheOneThatIsOpen) {
    OpenGift(4);
    const BakeryGiftPopup& second = BakeryGiftPopup::Show();
    // This closes the first gift while the second is already known. The first must not clear the
    // instance or the tutorial hand, which by now belong to the second.
    Close();
    EXPECT_EQ(BakeryGiftPopup::Instance().Get(), &second);
    EXPECT_EQ(HandTutorialActive::Ins().Get(), second.perkTable->hands.Get());
}

// A draw that a damaged save brings, of cards that the level never draws, a colour with no dish or a perk that the
// reel does not offer, is spun anew rather than granted.
TEST_F(PerksTest, AnOfferComesBackWithWhatItsReelsDrewUnlessTheReelCannotShowIt) {
    SetLevel(4);
    for (const auto& [drawn, shown] : {std::pair{DrawnPerk{.stat = kCardYellow, .cards = 4}, true},
                                       {DrawnPerk{.stat = kCardYellow, .cards = 99}, false},
                                       {DrawnPerk{.stat = kBoosterPaint}, false},
                                       {DrawnPerk{.stat = kLevel}, false}}) {
        SCOPED_TRACE(UserData::GetStatName(drawn.stat));
        // Stores an offer as a restart would find it: owed, and with one drawn perk.
        UserBoardSaveData::Ins().OwePieOffer(true);
        UserBoardSaveData::Ins().KeepPieOfferPerks({drawn});
        PieSpinPopup::Show();
        Drive("settle");
        const DrawnPerk now = FirstReel(*PieSpinPopup::Instance()).Drawn();
        EXPECT_EQ(now == drawn, shown);
        // The save must hold what is on show, whether the stored draw was accepted or spun anew,
        // so that the next return shows the same.
        EXPECT_EQ(UserBoardSaveData::Ins().pieOffer.perks, std::vector{now});
        Close();
        // Closing the popup without a claim also settles what was owed.
        EXPECT_FALSE(UserBoardSaveData::Ins().pieOffer.owed);
    }

    // An accepted draw pays its stored amount: exactly 4 cards on top of those already there.
    const int cards = CardsOf(ColorType::Yellow);
    SetSkipits(1);
    UserBoardSaveData::Ins().OwePieOffer(true);
    UserBoardSaveData::Ins().KeepPieOfferPerks({{.stat = kCardYellow, .cards = 4}});
    PieSpinPopup::Show();
    Drive("settle");
    Choose("perkBtn1", "claimAdsBtn");
    EXPECT_EQ(CardsOf(ColorType::Yellow), cards + 4);
    EXPECT_FALSE(UserBoardSaveData::Ins().pieOffer.owed);
}

TEST_F(PerksTest, ALevelWonBehindThePopupDoesNotLockItsPerks) {
    OpenGift(3);
    SetLevel(4);
    Drive("wait 0.8");
    SetLevel(6);
    Drive("settle");
    Drive("tap perkBtn2");
    // A stat id of 0 would mean that the tap chose nothing.
    EXPECT_NE(BakeryGiftPopup::Instance()->perkTable->GetSelectedPerk()->userStatId, 0);
}

TEST_F(PerksTest, HandsPointTheWayUntilLevelSix) {
    // Levels 5 and 6 stand on either side of the limit. The hand points at a perk first and moves
    // to the claim button once one is chosen.
    for (const int level : {2, 5, 6}) {
        OpenGift(level);
        Drive("wait 0.6");
        EXPECT_EQ(IsUp("perkItemBtnHand"), level < 6);
        Drive("tap perkBtn1");
        Drive("wait 0.6");
        EXPECT_FALSE(IsUp("perkItemBtnHand"));
        EXPECT_EQ(IsUp("claimBtnHand"), level < 6);
        Close();
    }
}

TEST_F(PerksTest, ThePopupIsOutOfSightWhileTheViewButtonIsHeld) {
    const UIHoldView& view = *OpenGift(4).GetNode().FindInChildren<UIHoldView>();
    Drive("hold viewBoardBtn");
    Drive("wait 0.6");
    // Alpha runs from 0 to 1, so a sum of 0 needs both groups hidden and a sum of 2 needs both
    // fully shown.
    EXPECT_EQ(view.containerCG->alpha + view.boosterLayoutCG->alpha, 0);
    Drive("release");
    Drive("wait 0.6");
    EXPECT_EQ(view.containerCG->alpha + view.boosterLayoutCG->alpha, 2);
}

// Open, the box is out of sight but keeps its place in the stored tray, whatever stores the board, until its popup has
// gone; then no save brings it back.
TEST_F(PerksTest, ABoxTappedTwiceOpensOnceAndIsStoredUntilItsPopupHasGone) {
    WinLevel();
    Drive("pick gift");
    // The second tap is meant to fail, so its reply is read directly for the error.
    EXPECT_EQ(driver->Execute("pick gift").At("error").AsText(), "the gift box takes no tap");
    GameManager::Ins().SaveBoard();
    Drive("settle");
    EXPECT_TRUE(BakeryGiftPopup::Instance());
    GameManager::Ins().SaveBoard();
    // The save still holds the gift while the tray on show reports its slot as empty. A crash at
    // this point would therefore not lose the box.
    EXPECT_TRUE(UserBoardSaveData::Ins().playerMap[0].isGift);
    EXPECT_EQ(State().At("tray").Items()[0], Json());
    Close();
    GameManager::Ins().SaveBoard();
    EXPECT_FALSE(UserBoardSaveData::Ins().playerMap[0].isGift);
    EXPECT_EQ(Popups::Ins().VisibleCount(), 0);
}

TEST_F(PerksTest, ABoxTakenBackWhileOpeningComesOutClosed) {
    WinLevel();
    Drive("pick gift");
    // The box is partway through opening when the run is left.
    Drive("wait 0.4");
    GameEvents::Send("BackToMain");
    Drive("start");
    WinLevel();
    // Gives an opening left over from the first box time to show its popup, which it must not do.
    Drive("wait 1");
    EXPECT_FALSE(BakeryGiftPopup::Instance());
    Drive("pick gift");
    Drive("settle");
    EXPECT_TRUE(BakeryGiftPopup::Instance());
}

TEST_F(PerksTest, ThePieBarRoundsDownAndSurvivesAMaximumOfNothing) {
    const UICustomPieFillbar& bar = *FindInScene<UICustomPieFillbar>();
    EXPECT_TRUE(bar.lockedGroup->ActiveSelf());
    // The second map unlocks the bar even at level 1.
    SetCurrentMapIndex(1);
    SetLevel(1);
    EXPECT_FALSE(bar.lockedGroup->ActiveSelf());

    // A maximum of 0 leaves nothing to divide by, and the bar has to read 0%.
    SetMaxPie(0);
    Drive("wait 0.1");
    EXPECT_EQ(bar.progressText->Text(), "0%");
    SetMaxPie(1600);
    // 1599 of 1600 is 99.94 percent. The text stays at 99% until the pie is complete, though the
    // fill is already as good as full.
    SetPie(1599);
    Drive("wait 1");
    EXPECT_EQ(bar.progressText->Text(), "99%");
    EXPECT_NEAR(bar.mask->fillAmount, 1, 0.01);
}

TEST_F(PerksTest, TheAdButtonFollowsAdsTokensAndVip) {
    const UICustomRewardAdsButton& respin = *OpenGift(4).GetNode().FindInChildren<UICustomRewardAdsButton>();
    // With loading failed no new ad arrives, so the button stays usable only while ads loaded
    // earlier last. The loop allows for up to five.
    Faults::Ins().Fail("ads.load");
    for (int ads = 0; ads < 5 && respin.button->Interactable(); ++ads) {
        for (const char* step : {"tap respinBtn", "settle", "tap adCloseBtn", "wait 0.2", "settle"}) Drive(step);
    }
    EXPECT_FALSE(respin.button->Interactable());

    // A skip token needs no ad: it brings the button back with the ticket icon, and the tap spins
    // the reels at once.
    SetSkipits(1);
    EXPECT_EQ(respin.adsIconNode->sprite.Name(), "icons/skip_ticket");
    Drive("tap respinBtn");
    EXPECT_TRUE(FindInScene<RewardSpinHandler>()->Spinning());
    Drive("settle");

    // With no ad to show the request is refused, and the button must come back.
    SetVip(1);
    Drive("tap respinBtn");
    Drive("wait 0.2");
    EXPECT_FALSE(FindInScene<RewardSpinHandler>()->Spinning());
    EXPECT_TRUE(respin.button->Interactable());
}

}  // namespace
}  // namespace pelora
