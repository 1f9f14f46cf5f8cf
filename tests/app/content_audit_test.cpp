/*
 * Runs the content audits over the game's assets and checks both that the shipped content passes
 * and that planted faults are named. FaultsInContent() gathers the faults of the separate audits
 * in one list, and needs a launched game. The tests that plant faults add templates, override
 * files or rename sounds in a copy, then compare the texts of the faults. The last test instead
 * breaks one asset file at a time and expects the launch itself to fail.
 */
#include "definitions/audit/content_audit.h"

#include "app/registries.h"
#include "board/state/audit_board_content.h"
#include "board/state/user_property.h"
#include "core/tutorial/tutorial_asset.h"
#include "definitions/load_definitions.h"
#include "engine/data/content.h"
#include "progression/offers/display_price_asset.h"
#include "progression/offers/views/ui_iap_package_group.h"
#include "screens/audit_texts.h"
#include "screens/perks/audit_perk_reels.h"
#include "screens/perks/reward_spin_handler.h"
#include "support/game_test.h"

namespace pelora {
namespace {

/// Of the game as a launch composes it, since some layouts read the player's data as they are built.
/// Each layer that has assets of its own adds its audit here.
std::vector<std::string> FaultsInContent() {
    ContentAudit audit;
    AuditDefinitions(audit);
    AuditTutorials(audit);
    AuditBoardContent(audit);
    AuditDisplayPrices(audit);
    AuditOfferCountdowns(audit);
    AuditPerkReels(audit);
    AuditTexts(audit);
    return audit.Faults();
}

using ShippedContentTest = GameTest;

// The tests below that compare a whole list of faults rely on this one: with shipped content at
// fault, their lists would hold more than what they planted.
TEST_F(ShippedContentTest, HasNoFaults) {
    Launch();
    EXPECT_THAT(FaultsInContent(), testing::IsEmpty());
}

// Each pack is launched anew as the content folder, and the path is printed with a failure, as the
// loop would not tell which pack it was.
TEST_F(ShippedContentTest, HasNoFaultsUnderAnyPack) {
    for (const auto& pack : std::filesystem::directory_iterator(TestsFolder() / "packs")) {
        if (!pack.is_directory()) continue;
        options.launch.contentFolder = pack.path();
        Launch();
        EXPECT_THAT(FaultsInContent(), testing::IsEmpty()) << pack.path();
    }
}

// One sound gets another name and the other differs only in the case of one letter, which a file
// system that ignores case would let pass.
TEST_F(ShippedContentTest, NamesEverySoundThatTheGamePlaysAndThatHasNoFile) {
    const struct {
        std::string file, renamed, fault;
    } renames[] = {
        {"Sfx/GloveSwap.wav", "Sfx/Glove.wav", R"(sounds: there is no sound "Sfx/GloveSwap")"},
        {"Music/IngameMusic.ogg", "Music/InGameMusic.ogg", R"(sounds: there is no sound "Music/IngameMusic")"},
    };
    for (const auto& [file, renamed, fault] : renames) {
        // Each round loads the definitions afresh, so the fault of the first does not linger in
        // the second.
        NewWorld();
        const TempFolder copy;
        // The rename needs a copy, since it would otherwise change the content that the other
        // tests read.
        std::filesystem::copy(Content::Ins().Root(), copy.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::rename(copy.Path() / "sounds" / file, copy.Path() / "sounds" / renamed);
        // The root must change before the definitions are loaded, so that they and the audit see
        // the renamed file.
        Content::Ins().SetRoot(copy.Path());
        LoadDefinitions();
        FillRegistries();
        ContentAudit audit;
        AuditDefinitions(audit);

        EXPECT_THAT(audit.Faults(), testing::ElementsAre(fault));
    }
}

// Each layout has exactly one fault, and is otherwise complete enough not to set off another
// check.
TEST_F(ShippedContentTest, NamesLayoutsThatWouldLeaveTheGameWaiting) {
    const struct {
        std::string name;
        std::function<void(Node&)> build;
        std::string fault;
    } layouts[] = {
        {"ReelessSpin", [](Node& root) { root.Add<RewardSpinHandler>(); }, "a spin has no reel to end it"},
        {"LostReel", [](Node& root) { root.Add<RewardSpinHandler>().snapToItemList.emplace_back(); },
         "a spin lists a reel that is not there"},
        {"BareReel",
         [](Node& root) {
             // The spin lists a reel that exists, so this passes the check for a lost one, but no
             // InfiniteScroll was added beside the SnapToItem.
             auto& spin = root.Add<RewardSpinHandler>();
             spin.snapToItemList.emplace_back(root.AddChild("Reel").Add<SnapToItem>());
         },
         "a spin lists a reel that has no scroll to turn"},
        {"BareItem",
         [](Node& root) {
             // The scroll has an item, so it is not an empty reel; the item's own layout is what
             // builds nothing.
             root.Add<InfiniteScroll>().StatPrefabs.push_back(
                 {{UserProperty::kBoosterHammer, {"BarePerk", [](Node&) {}}}});
         },
         "the reel item BarePerk names no perk"},
        {"EmptyReel", [](Node& root) { root.Add<InfiniteScroll>(); }, "a reel can be left empty"},
        {"LimpSnap", [](Node& root) { root.AddChild("Reel").Add<SnapToItem>().snapForce = 0; },
         "a reel snaps with a force of 0,"},
        {"BareNextDraw", [](Node& root) { root.Add<UIIAPPackageGroupRefreshTime>().groupId = 7; },
         "the next draw of group 7 has no countdown"},
    };
    Launch();
    for (const auto& layout : layouts) Templates::Ins().Add(TemplateKind::Piece, layout.name, layout.build);

    const std::vector<std::string> faults = FaultsInContent();
    for (const auto& layout : layouts) {
        // Only the start is compared, as a fault may go on to explain itself, such as after "a
        // force of 0,".
        EXPECT_THAT(faults, testing::Contains(testing::StartsWith("template " + layout.name + ": " + layout.fault)));
    }
    // Equal counts show that no layout set off a second fault and that nothing else was found.
    EXPECT_EQ(faults.size(), std::size(layouts));
}

// The spelling is settled word by word and not by country: the game writes "color" but
// "favourite".
TEST_F(ShippedContentTest, NamesTextsThatTheGameWouldSpellOrNameAnotherWay) {
    Launch();
    Templates::Ins().Add(TemplateKind::Piece, "Notice", [](Node& root) {
        // The word is found inside its tags, and the fault quotes the text with the tags left in.
        root.AddChild("Hint").Add<Label>().SetText("Tap a dish to give it one <b>colour</b>");
        root.AddChild("Caption").Add<Label>().SetText("Piping bag");
        // This text follows the game's usage, "flavour" included, and must bring no fault.
        root.AddChild("Fine").Add<Label>().SetText("The Golden Shovel keeps its color and its flavour");
    });
    // Texts from a language file are checked too, and the fault names the file in place of a
    // template.
    Content::Ins().Override("texts/English.json", R"({"TXT_GIFT": {"title": "Your favorite gifts"}})");

    EXPECT_THAT(FaultsInContent(),
                testing::UnorderedElementsAre(
                    R"(template Notice: "Tap a dish to give it one <b>colour</b>" spells colour, where the game )"
                    R"(writes "color")",
                    R"(template Notice: "Piping bag" names Piping Bag another way)",
                    R"(texts/English.json: "Your favorite gifts" spells favorite, where the game writes )"
                    R"("favourite")"));
}

// Puts a key that no asset knows into one file, chosen by the test before it launches.
class FaultyContentTest : public GameTest {
protected:
    // Runs as part of Launch(), early enough for the definitions to be read from the override.
    void PrepareWorld() override { Content::Ins().Override(faulty, R"({"sprinkles": 1})"); }

    std::string faulty;
};

TEST_F(FaultyContentTest, AnyFaultyAssetStopsTheLaunch) {
    const std::vector<std::string> files = Content::Ins().List("GameAssets");
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_THAT(files, testing::Contains("GameAssets/GlobalConfig.json"));
    for (const std::string& file : files) {
        if (!file.ends_with(".json")) continue;
        faulty = file;
        // The message must begin with the file's own name, so that a fault in one asset is not
        // blamed on another.
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<JsonError>(file + ": unknown key \"sprinkles\""));
    }
}

}  // namespace
}  // namespace pelora
