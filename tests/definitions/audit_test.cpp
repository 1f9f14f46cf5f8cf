#include "definitions/audit/content_audit.h"
#include "definitions/definitions_test.h"

namespace pelora {
namespace {

using AuditTest = DefinitionsTest;

TEST_F(AuditTest, FindsNothingInSoundContent) {
    ContentAudit audit;
    AuditDefinitions(audit);
    EXPECT_THAT(audit.Faults(), testing::IsEmpty());
}

TEST_F(AuditTest, ReportsEachFaultThatASlipOfThePenMakes) {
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
    };
    for (const auto& [asset, right, wrong, fault] : slips) {
        NewWorld();
        UsePack();
        const std::string file = "GameAssets/" + asset + ".json";
        std::string text = Content::Ins().Read(file).value();
        Content::Ins().Override(file, text.replace(text.find(right), right.size(), wrong));

        ContentAudit audit;
        AuditDefinitions(audit);
        EXPECT_THAT(audit.Faults(), testing::Contains(testing::StartsWith(file + ": " + fault)));
    }
}

}  // namespace
}  // namespace pelora
