#include "engine/core/template.h"
#include "foundation/helpers/range.h"
#include "foundation/singleton_mono.h"
#include "foundation/singleton_script_object.h"
#include "support/world_test.h"

namespace pelora {

struct Baker : SingletonMono<Baker> {};

struct RecipeBook : SingletonScriptObject<RecipeBook> {
    Range servings{1, 1};
    int inits = 0;

    void Fields(FieldList& f) { f("servings", servings); }

private:
    void Init() override { ++Ins().inits; }
};

namespace {

class SingletonTest : public WorldTest {
protected:
    void ChangeScene() {
        Templates::Ins().Add(TemplateKind::Scene, "Empty", [](Node&) {});
        Scenes::Ins().Open("Empty");
        RunFrames();
    }

    static void WriteBook(std::string json) { Content::Ins().Override("GameAssets/RecipeBook.json", std::move(json)); }
};

TEST_F(SingletonTest, IsMadeOnDemandAndOutlivesItsScene) {
    const Handle baker = Baker::Ins();
    const Handle kept = Node::Create("Kept").Add<DontDestroy>();
    EXPECT_EQ(baker->GetNode().Name(), "(Singleton) pelora.Baker");
    ChangeScene();
    EXPECT_EQ(&Baker::Ins(), baker.Get());
    EXPECT_TRUE(kept);
}

TEST_F(SingletonTest, TheFirstActiveCopyServesAndOthersRunOnUnregistered) {
    Node::Create("Hidden").Add<Baker>().GetNode().SetActive(false);
    const Handle first = Node::Create("First").Add<Baker>();
    const Handle second = Node::Create("Second").Add<Baker>();
    EXPECT_EQ(Baker::TryIns(), first);
    RunFrames();
    EXPECT_TRUE(second);
    ChangeScene();
    EXPECT_FALSE(second);
    EXPECT_EQ(Baker::TryIns(), first);
}

TEST_F(SingletonTest, OnceACopyIsDestroyedOnlyAFirstFrameRegistersAnother) {
    Node::Create("Kitchen").AddChild("Baker").Add<Baker>();
    RunFrames();
    ChangeScene();
    const Handle late = Node::Create("Late").Add<Baker>();
    EXPECT_FALSE(Baker::TryIns());
    EXPECT_THROW(Baker::Ins(), std::logic_error);
    RunFrames();
    EXPECT_EQ(&Baker::Ins(), late.Get());

    NewWorld();
    EXPECT_TRUE(Baker::TryIns());
}

TEST_F(SingletonTest, AnAssetIsInitialisedOnceForEachLoad) {
    EXPECT_EQ(RecipeBook::TryIns(), nullptr);
    EXPECT_THROW(RecipeBook::Ins(), ContentError);
    WriteBook(R"({"servings": {"max": 6}})");
    const RecipeBook& first = RecipeBook::Ins();
    WriteBook("{}");
    EXPECT_EQ(RecipeBook::Ins().servings, Range::By(1, 6));

    RecipeBook::Reload();
    EXPECT_EQ(RecipeBook::Ins().servings, Range::By(1, 1));
    EXPECT_EQ(RecipeBook::Ins().inits, 1);
    EXPECT_EQ(first.inits, 1);
}

TEST_F(SingletonTest, AFaultyAssetNamesItsFileAndKeyAndIsNotInstalled) {
    WriteBook(R"({"servings": {"most": 6}})");
    const auto namesThePlace =
        testing::AllOf(testing::HasSubstr("GameAssets/RecipeBook.json"), testing::HasSubstr("most"));
    EXPECT_THAT(RecipeBook::TryIns, testing::ThrowsMessage<std::runtime_error>(namesThePlace));
    EXPECT_THROW(RecipeBook::TryIns(), std::runtime_error);
}

}  // namespace
}  // namespace pelora
