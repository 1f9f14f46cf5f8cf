/*
 * Checks the life of nodes and components: hook order, deferred destruction, transforms, scene
 * loads, events and posted calls. Probes write each hook into a trace owned by the fixture, and
 * the tests compare that trace with the expected order. Taken() empties the trace as it reads it,
 * so each check sees only what came since the last one.
 */
#include "engine/core/template.h"
#include "support/world_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace* trace) : trace_(trace) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        // Switches the node off from inside its own enable hook, so OnDisable follows at once and
        // neither the first frame nor an update is reached.
        if (hidesItself) GetNode().SetActive(false);
    }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { trace_->push_back(GetNode().Name() + " " + what); }

    bool hidesItself = false;

protected:
    void OnUpdate() override { Note("update"); }

private:
    Trace* trace_;
};

class SceneTest : public WorldTest {
protected:
    // Probes still write to the trace when they are destroyed, and the trace goes before the base
    // class does, so the world has to end here.
    ~SceneTest() override { DestroyWorld(); }

    Trace Taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTemplateIsWired) {
    const Handle<Node> node = Instantiate({"a", [&](Node& root) {
                                               root.Add<Probe>(&trace);
                                               root.AddChild("b").Add<Probe>(&trace).hidesItself = true;
                                               EXPECT_TRUE(trace.empty());
                                           }});
    EXPECT_THAT(Taken(), ElementsAre("a create", "b create", "a enable", "b enable", "b disable"));

    // Destruction waits for the frame: the handle still holds, but searches already pass the node
    // over.
    node->Destroy();
    EXPECT_TRUE(node);
    EXPECT_EQ(FindInScene<Probe>(), nullptr);
    RunFrames();
    // The doomed node still gets its first frame and update before it goes. The child was disabled
    // earlier, so it is destroyed without a second "disable".
    EXPECT_THAT(Taken(), ElementsAre("a first", "a update", "a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(node);
    EXPECT_THROW(node->Name(), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale(2);
    Node& node = Node::Create("node");
    node.SetPosition({10, 4});

    node.SetParent(&parent);
    // The node lies (0, 4) from its parent; turned back by 90 degrees that is (4, 0), and halved
    // by the scale (2, 0).
    EXPECT_NEAR(glm::distance(node.LocalPosition(), {2, 0}), 0, 1e-4);
    EXPECT_EQ(node.LocalRotation(), -90);
    EXPECT_EQ(node.WorldScale(), Vec2(1, 1));
    EXPECT_THROW(parent.SetParent(&node), std::logic_error);
}

TEST_F(SceneTest, RectangleFollowsItsAnchors) {
    Node& parent = Node::Create("parent");
    parent.SetSize({200, 100});
    Node& bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({10, -30}, {-10, 0});
    parent.SetSize({400, 100});
    // The parent now spans -200 to 200 and -50 to 50. Both anchors lie on its top edge, so the
    // offsets give x from -190 to 190 and y from 20 to 50.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 20}, {190, 50}}));
}

TEST_F(SceneTest, SceneLoadReplacesAllButSurvivorsAndTellsTheOldScene) {
    Templates::Ins().Add(TemplateKind::Scene, "Next", [&](Node& scene) { scene.AddChild("new").Add<Probe>(&trace); });
    const Handle<Node> old = Node::Create("old");
    const Handle<Node> survivor = Node::Create("survivor");
    survivor->SurviveSceneLoads();
    // The old node owns this handler, so hearing "Next" proves that it outlives the creation of
    // the new scene.
    Scenes::Ins().onLoaded.Add(*old, [&](const std::string& name) { trace.push_back(name); });

    Await(Scenes::Ins().Load("Next"));
    EXPECT_THAT(Taken(), ElementsAre("new create", "new enable", "Next", "new first"));
    EXPECT_TRUE(survivor && !old);
    // The scene template's root does not stay as a parent; its children become roots.
    EXPECT_EQ(FindInScene<Probe>()->GetNode().Parent(), nullptr);
}

TEST_F(SceneTest, RaiseSurvivesHandlersThatDestroyOwnersAndTheEvent) {
    auto event = std::make_unique<Event<const std::string&>>();
    Probe& doomed = Node::Create("doomed").Add<Probe>(&trace);
    Probe& removed = Node::Create("removed").Add<Probe>(&trace);
    event->Add(*this, [&](const std::string&) {
        doomed.GetNode().DestroyNow();
        // Removal spares only later raises: a handler already due in this one is still called. One
        // whose owner was destroyed is skipped.
        event->Remove(&removed, &Probe::Note);
        EXPECT_FALSE(event->Contains({&removed, &Probe::Note}));
        // The lambda goes on using its captures after this, so a raise must keep its handlers
        // alive without the event.
        event.reset();
        trace.clear();
    });
    event->Add(&doomed, &Probe::Note);
    event->AddUnique(&removed, &Probe::Note);
    event->AddUnique(&removed, &Probe::Note);

    (*event)("heard");
    EXPECT_THAT(trace, ElementsAre("removed heard"));
}

TEST_F(SceneTest, PostedCallsAndEnabledSubscriptionsEndWithTheirOwner) {
    Probe& probe = Node::Create("probe").Add<Probe>(&trace);
    int calls = 0;
    // Tied to being enabled, this call is dropped when the probe is disabled before the frame. The
    // next one needs only a living owner, so the sum is 10.
    world->Post(probe.WhileEnabled(), [&] { calls += 1; });
    world->Post(probe, [&] { calls += 10; });
    probe.SetEnabled(false);
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 10);
}

TEST_F(SceneTest, ANewWorldSharesNothingWithTheLast) {
    struct Counter : PerWorld<Counter> {
        int value = 0;
    };
    Counter::Ins().value = 7;
    const Handle<Node> node = Node::Create("node");
    Time::SetScale(0);
    RunFrames();

    NewWorld();
    EXPECT_EQ(Counter::Ins().value, 0);
    EXPECT_FALSE(node);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
}

}  // namespace
}  // namespace pelora
