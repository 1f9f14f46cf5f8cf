#include "definitions/audit/content_audit.h"

#include "board/state/audit_board_content.h"
#include "core/tutorial/tutorial_asset.h"
#include "definitions/load_definitions.h"
#include "engine/data/content.h"
#include "progression/offers/display_price_asset.h"
#include "support/game_test.h"

namespace pelora {
namespace {

/// Each layer that has assets of its own adds its audit here.
std::vector<std::string> FaultsInContent() {
    LoadDefinitions();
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
        EXPECT_THAT(FaultsInContent(), testing::IsEmpty()) << pack.path();
    }
}

}  // namespace
}  // namespace pelora
