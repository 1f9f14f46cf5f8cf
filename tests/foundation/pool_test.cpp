/*
 * Follows pooled copies through request, return, cleanup and release, then checks how templates
 * are loaded through asset slots and references. Requests serve a free copy first, then an
 * inactive one, and build a new batch only when neither exists. The fixture's template counts its
 * builds, which shows when that happens. Destruction is often deferred, so tests run frames before
 * looking for survivors.
 */
#include "engine/data/content.h"
#include "foundation/scene/asset_reference.h"
#include "foundation/scene/pool_system.h"
#include "support/world_test.h"

namespace pelora {
namespace {

struct Sparkle : Component {};

class PoolTest : public WorldTest {
protected:
    // The pool for coin must exist before this is called, since the pointer is dereferenced
    // unchecked.
    const PoolSystem::Pool& Pool() const { return *PoolSystem::Ins().GetPool(coin); }

    int built = 0;
    Template coin{"Coin", [this](Node& node) {
                      ++built;
                      node.Add<Sparkle>();
                  }};
};

TEST_F(PoolTest, MakesCopiesInBatchesAndReclaimsInactiveOnesOnlyWhenNoneIsFree) {
    Node& first = PoolSystem::RequireObject(coin);
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_EQ(first.Parent()->Name(), "Coins");
    EXPECT_EQ(first.Position(), PoolSystem::kInitPosition);
    first.SetActive(false);

    for (int i = 0; i < 4; ++i) EXPECT_NE(&PoolSystem::RequireObject<Sparkle>(coin).GetNode(), &first);
    // The first request built a batch of five. The four calls above used up the free ones, so only
    // now is the inactive first copy taken back, with the build count still at 5.
    EXPECT_EQ(&PoolSystem::RequireObject(coin), &first);
    EXPECT_EQ(built, 5);
    EXPECT_THROW(PoolSystem::RequireObject(coin, 0), std::out_of_range);
    PoolSystem::RequireObject(coin, 2);
    EXPECT_EQ(built, 7);
}

TEST_F(PoolTest, ParksAReturnedCopyButLeavesAnInterfaceElementInPlace) {
    const Template icon{"Icon", [](Node& node) { node.SetSize({10, 10}); }};
    Node& parent = Node::Create("Parent");
    // The pair holds a copy of coin, yet Pool() finds the same pool through the original below.
    for (const auto& [recipe, parkedAt] : {std::pair{coin, PoolSystem::kInitPosition}, {icon, Vec2{3, 4}}}) {
        Node& copy = PoolSystem::RequireObject(recipe);
        copy.SetParent(&parent);
        copy.SetPosition({3, 4});
        PoolSystem::ReturnObject(copy);
        EXPECT_FALSE(copy.ActiveSelf() || copy.IsWithin(parent));
        // The coin is moved to the parking position, while the icon, which has a size, keeps the
        // position it was given.
        EXPECT_EQ(copy.Position(), parkedAt);
    }
    EXPECT_FALSE(Logged("PoolSystem: "));
    // This copy is already free, so returning it again must only log; the count stays at 5, not 6.
    PoolSystem::ReturnObject(*Pool().FreeList().back());
    EXPECT_TRUE(Logged("PoolSystem: Coin"));
    EXPECT_EQ(Pool().FreeCount(), 5);
}

TEST_F(PoolTest, NeverHandsOutACopyThatWasDestroyed) {
    Node& lost = PoolSystem::RequireObject(coin, 2);
    lost.SetActive(false);
    lost.Destroy();
    Pool().FreeList().front()->DestroyNow();
    // Of the batch of two, one copy is awaiting destruction and the other is gone. Both must leave
    // the lists, so the new copy is the only one left.
    EXPECT_FALSE(PoolSystem::RequireObject(coin, 1).Doomed());
    EXPECT_EQ(Pool().AllList().size(), 1u);
}

TEST_F(PoolTest, CleanupSparesCopiesInUseAndReleaseDoesNot) {
    const Handle used = PoolSystem::RequireObject(coin);
    const Node* container = used->Parent();
    PoolSystem::Cleanup();
    RunFrames();
    EXPECT_EQ(container->ChildCount(), 1);

    PoolSystem::ReleasePool(coin);
    // The release has only scheduled the destruction, so the handle can still be dereferenced
    // here; it turns empty once the frames have run.
    PoolSystem::ReturnObject(coin, *used);
    EXPECT_TRUE(Logged("does not have pool"));
    RunFrames();
    EXPECT_FALSE(used);
    Sparkle& next = PoolSystem::RequireObject<Sparkle>(coin);
    next.GetNode().SetParent(nullptr);
    PoolSystem::ReturnObject(next);
    // The new pool uses the same container as the released one, so the container outlives its
    // pool.
    EXPECT_EQ(next.GetNode().Parent(), container);
}

TEST_F(PoolTest, CopiesALiveObjectOrATemplateFoundByKey) {
    Sparkle& original = Instantiate(coin).Require<Sparkle>();
    original.GetNode().SetLocalScale(2);
    original.GetNode().SetActive(false);
    const Sparkle& copy = PoolSystem::RequireObject<Sparkle>(original);
    EXPECT_TRUE(copy.ActiveAndEnabled());
    EXPECT_EQ(copy.GetNode().LocalScale(), Vec2(2));

    EXPECT_EQ(PoolSystem::RequireObject("money"), nullptr);
    EXPECT_TRUE(Logged("Call SetObject first to make pool for key 'money'"));
    PoolSystem::SetObject("money", coin);
    EXPECT_EQ(PoolSystem::RequireObject("money")->Name(), "Coin");
    // A registered template is found by its key, with no SetObject call as "money" needed.
    Templates::Ins().Add(TemplateKind::Piece, "Gem", coin.build);
    EXPECT_EQ(PoolSystem::RequireObject("Gem")->Name(), "Gem");
}

class AssetTest : public PoolTest {
protected:
    // A failed load throws out of the co_await, so a caller enters the list only after success.
    Task<> Load(int caller) {
        co_await slot.LoadAssetAsync();
        finished.push_back(caller);
    }

    FlexibleAsset<Template> slot = FromJson<FlexibleAsset<Template>>(
        Json::Parse(R"({"useReference": true, "assetReference": "Gem"})"), JsonForm::Content);
    std::vector<int> finished;
};

TEST_F(AssetTest, AFailedLoadFailsEveryCallerAndTheNextCallLoadsAgain) {
    // Both loads start before the first is awaited, so one failure has to reach two callers.
    for (const Task<>& failing : {Load(-1), Load(-2)}) EXPECT_THROW(Await(failing), ContentError);

    Templates::Ins().Add(TemplateKind::Piece, "Gem", coin.build);
    for (const int caller : {1, 2, 3}) Load(caller);
    EXPECT_FALSE(Template(slot));
    RunFrames();
    // The slot already holds its asset, so the new template under the same key changes nothing,
    // and the fourth load finishes without a frame being run.
    Templates::Ins().Add(TemplateKind::Piece, "Gem", [](Node&) {});
    Load(4);
    EXPECT_THAT(finished, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Instantiate(slot).Get<Sparkle>());
    EXPECT_TRUE(PoolSystem::RequireObject("Gem")->Get<Sparkle>());
}

TEST_F(AssetTest, ADirectAssetNeedsNoLoad) {
    Templates::Ins().Add(TemplateKind::Piece, "Gem", coin.build);
    // Overwrites the fixture's slot, which was set up to use a reference.
    ReadJson(Json::Parse(R"({"useReference": false, "directAsset": "Gem"})"), slot, JsonForm::Content);
    EXPECT_TRUE(Instantiate(slot).Get<Sparkle>());
    EXPECT_TRUE(slot.LoadAssetAsync().Done());
}

TEST_F(AssetTest, AReferenceKeepsItsAssetAndChecksItsKind) {
    AssetReference dish("board/dish");
    EXPECT_FALSE(Await(AssetReferenceExt::GetOrLoadAsync(dish)));
    // The result is read without awaiting, because the asset was kept after the first load; asking
    // for the wrong type throws instead of giving an empty asset.
    EXPECT_EQ(AssetReferenceExt::GetOrLoadAsync<Sprite>(dish).Result(), Sprite("board/dish"));
    EXPECT_THROW(AssetReferenceExt::GetOrLoadAsync<Template>(dish).Result(), std::bad_cast);
}

}  // namespace
}  // namespace pelora
