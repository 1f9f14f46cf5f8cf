/*
 * Audits a small content pack that has no faults, then repeats the audit with one slip at a time
 * written into an asset. Every slip must yield a message that names the asset's file and the
 * fault. The audit returns its faults as text, so the tests compare the beginnings of messages.
 */
#include "definitions/audit/content_audit.h"
#include "definitions/definitions_test.h"

namespace pelora {
namespace {

// Registers the templates that the pack refers to by name, since the audit reports a name without
// one. Empty builders will do, as the names are all that counts here.
std::vector<std::string> Faults() {
    for (const char* name : {"ToolCard", "ArenaCard", "WhiskModel"}) {
        Templates::Ins().Add(TemplateKind::Piece, name, [](Node&) {});
    }
    ContentAudit audit;
    AuditDefinitions(audit);
    return audit.Faults();
}

using AuditTest = DefinitionsTest;

TEST_F(AuditTest, FindsNothingInSoundContent) {
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(AuditTest, ReportsEachFaultThatASlipOfThePenMakes) {
    // In the text of the asset, right is replaced by wrong, and fault is how the message must
    // begin after the file name. The first row gives "GameAssets/QuestAsset.json: two of the
    // records have the id 51".
    const struct {
        std::string asset, right, wrong, fault;
    } slips[] = {
        {"QuestAsset", R"("id": 52)", R"("id": 51)", "two of the records have the id 51"},
        {"QuestAsset", R"("Rise", "groupId": 50)", R"("Rise", "groupId": 5)", R"("Rise" refers to group 5,)"},
        {"QuestAsset", R"("contentId": 102)", R"("contentId": 12)", R"("Open" refers to currency 12,)"},
        {"ChestAsset", "icons/key", "icons/kee", R"(there is no picture "icons/kee")"},
        {"ItemAsset", "Sfx/Coin", "Sfx/Con", R"(there is no sound "Sfx/Con")"},
        {"ItemAsset", R"("definitionId": 11)", R"("definitionId": 12)", R"("heart" refers to item kind 12,)"},
        {"ItemAsset", R"("contentId": 30)", R"("contentId": 31)", R"(the random table "mixed" leads back to itself)"},
        {"IAPPackageAsset", "large.sale", "small", R"(two offers sell "small")"},
        {"LayerAsset", R"("questId": 51)", R"("questId": 5)", R"("A" refers to quest 5,)"},
        {"UserPropertyAsset", R"("m_FloatValue": 0.5)", R"("m_IntValue": 1)",
         R"("Spent" starts with a value of another)"},
        {"ItemAsset", "ToolCard", "ToolCart", R"(there is no template "ToolCart")"},
        {"ItemAsset", R"("name": "Rare")", R"("name": "Rear")", R"("whisk" has no valid value for "Rarity")"},
        {"ItemAsset", R"("stats": [{"id": 1, "v)", R"("stats": [{"id": 9, "v)",
         R"("whisk" has no valid value for "Power")"},
        {"QuestAsset", R"("name": "Rise")", R"("name": "Rise", "isNavigation": true)",
         R"("Rise" refers to navigation 0,)"},
        {"QuestAsset", R"("OnTime")", R"("OnTime", "period": {"duration": 0})", R"("Daily" needs a period)"},
        {"QuestAsset", R"("id": 50)", R"("id": 1)", R"("Daily" has an id that is kept for)"},
        {"ArenaAsset", R"({"level": 2})", R"({"level": 3})", "the levels must count"},
        {"StatProgressAsset", R"("requireValue": 50)", R"("requireValue": 500)", R"(the levels of "Points" must)"},
        {"UnlockContentAsset", R"("Rank", "statId": 1)", R"("Rank", "statId": 2)", R"("Rank" must have the id of)"},
        {"GatchaAsset", R"([{"id": 1)", R"([{"weight": 0, "id": 1)", R"(the weights of)"},
        {"UserPropertyAsset", R"("UserId")", R"("UserID")", R"(there is no attribute "UserId")"},
    };
    for (const auto& [asset, right, wrong, fault] : slips) {
        // A new world drops the slip of the previous row, and the pack has to be added to it
        // again.
        NewWorld();
        UsePack();
        const std::string file = "GameAssets/" + asset + ".json";
        std::string text = Content::Ins().Read(file).value();
        // Replaces the first occurrence only, so right must be long enough to hit the intended
        // record. If the pack no longer contains it, find returns npos and replace throws
        // std::out_of_range, so an outdated row cannot pass unnoticed.
        Content::Ins().Override(file, text.replace(text.find(right), right.size(), wrong));

        // One slip may cause further faults, so it is enough that the expected one is among them.
        EXPECT_THAT(Faults(), testing::Contains(testing::StartsWith(file + ": " + fault)));
    }
}

}  // namespace
}  // namespace pelora
