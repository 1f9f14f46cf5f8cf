#include "definitions/audit/content_audit.h"

#include "app/registries.h"
#include "board/state/audit_board_content.h"
#include "core/tutorial/tutorial_asset.h"
#include "definitions/load_definitions.h"
#include "driver/samples/samples.h"
#include "engine/data/content.h"
#include "progression/offers/display_price_asset.h"
#include "support/game_test.h"

namespace pelora {
namespace {

/// Each layer that has assets of its own adds its audit here.
std::vector<std::string> FaultsInContent() {
    LoadDefinitions();
    FillRegistries();
    ContentAudit audit;
    AuditDefinitions(audit);
    AuditTutorials(audit);
    AuditBoardContent(audit);
    AuditDisplayPrices(audit);
    return audit.Faults();
}

using ShippedContentTest = GameTest;

TEST_F(ShippedContentTest, HasNoFaults) {
    EXPECT_THAT(FaultsInContent(), testing::IsEmpty());
}

TEST_F(ShippedContentTest, HasNoFaultsUnderAnyPack) {
    for (const auto& pack : std::filesystem::directory_iterator(TestsFolder() / "packs")) {
        if (!pack.is_directory()) continue;
        NewWorld();
        Content::Ins().AddPack(pack.path());
        RegisterSamples();
        EXPECT_THAT(FaultsInContent(), testing::IsEmpty()) << pack.path();
    }
}

TEST_F(ShippedContentTest, NamesEverySoundThatTheGamePlaysAndThatHasNoFile) {
    const struct {
        std::string file, renamed, fault;
    } renames[] = {
        {"Sfx/GloveSwap.wav", "Sfx/Glove.wav", R"(sounds: there is no sound "Sfx/GloveSwap")"},
        {"Music/IngameMusic.ogg", "Music/InGameMusic.ogg", R"(sounds: there is no sound "Music/IngameMusic")"},
    };
    for (const auto& [file, renamed, fault] : renames) {
        NewWorld();
        const TempFolder copy;
        std::filesystem::copy(Content::Ins().Root(), copy.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::rename(copy.Path() / "sounds" / file, copy.Path() / "sounds" / renamed);
        Content::Ins().SetRoot(copy.Path());
        LoadDefinitions();
        FillRegistries();
        ContentAudit audit;
        AuditDefinitions(audit);

        EXPECT_THAT(audit.Faults(), testing::ElementsAre(fault));
    }
}

class FaultyContentTest : public GameTest {
protected:
    void PrepareWorld() override { Content::Ins().Override(faulty, R"({"sprinkles": 1})"); }

    std::string faulty;
};

TEST_F(FaultyContentTest, AnyFaultyAssetStopsTheLaunch) {
    const std::vector<std::string> files = Content::Ins().List("GameAssets");
    ASSERT_THAT(files, testing::Contains("GameAssets/GlobalConfig.json"));
    for (const std::string& file : files) {
        if (!file.ends_with(".json")) continue;
        faulty = file;
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<JsonError>(file + ": unknown key \"sprinkles\""));
    }
}

}  // namespace
}  // namespace pelora
