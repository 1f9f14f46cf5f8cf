/*
 * Checks the order in which BootLoader announces and runs its steps, and the small messengers
 * around it. SetUp connects status texts, progress, scene loads and game events to a single list,
 * so a test compares one sequence across all of them. Steps are added as children before time
 * runs, and Watch then runs the clock and hands over what was noted.
 */
#include "core/boot/boot_loader.h"

#include "core/boot/boot_messages.h"
#include "core/boot/boot_screen.h"
#include "core/core_handler.h"
#include "definitions/settings/global_config.h"
#include "engine/core/template.h"
#include "engine/graphics/display.h"
#include "foundation/timing/tick_interval.h"
#include "support/player_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

// Completes within its own call, so any delay seen in a test comes from the loader and not from
// the step.
class InstantStep : public BootStep {
    void OnStep() override { Complete(); }
};

class BootLoaderTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Templates::Ins().Add(TemplateKind::Scene, "Next", [this](Node&) { Note("scene"); });
        loader = Node::Create("Loader").Add<BootLoader>();
        // The loader has work left after the scene change, as GoToMain follows it, and one test
        // boots it a second time.
        loader->GetNode().SurviveSceneLoads();
        loader->bootOnStart = true;
        loader->nextScene = "Next";
        Messages<EventMessage>::On("bootStatus").Add(*this, [this](const auto& message) { Note(message.content); });
        Messages<ProgressMessage>::On("progressUpdate").Add(*this, [this](const ProgressMessage& message) {
            Note(fmt::format("{:.0f}%", message.progress * 100));
        });
        GameEvents::OnAny().Add(*this, [this](const GameEventMessage& event) { Note(event.name); });
    }

    // Returns the step so that a test can still set its flags before the loader starts. The order
    // number is read when the step runs, not when it is added.
    BootStep& AddStep(std::string status) {
        BootStep& step = loader->GetNode().AddChild("Step").Add<InstantStep>();
        step.status = std::move(status);
        step.onStepEvent.Add(*this, [this, &step] { Note(fmt::format("run {}", step.StepOrder)); });
        return step;
    }

    void Note(std::string what) { seen.push_back(std::move(what)); }

    std::vector<std::string> Watch(double seconds) {
        RunSeconds(seconds);
        // Takes the list and leaves an empty one, so successive calls show only what is new.
        return std::exchange(seen, {});
    }

    Handle<BootLoader> loader;
    std::vector<std::string> seen;
};

TEST_F(BootLoaderTest, RunsItsStepsInOrderAndBootsAgainWithoutThoseThatRunOnce) {
    AddStep("one").calledOnce = true;
    AddStep("");
    AddStep("three");
    // The loader pauses before its first step, so nothing may be noted yet.
    EXPECT_THAT(Watch(0.45), ElementsAre());
    // Progress is announced before the step it belongs to runs: 33% is the first of three.
    EXPECT_THAT(Watch(1),
                ElementsAre("one", "33%", "run 1", "67%", "run 2", "three", "100%", "run 3", "scene", "GoToMain"));

    // Enabling the loader again starts another boot. The step that runs once is gone, so two
    // remain and progress goes 50%, 100%, while the others keep their numbers 2 and 3. The scene
    // is not loaded again.
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_THAT(Watch(1), ElementsAre("50%", "run 2", "three", "100%", "run 3", "GoToMain"));
}

TEST_F(BootLoaderTest, HoldsAStepThatNeedsTheNetworkUntilItIsBack) {
    AddStep("online").checkInternet = true;
    Faults::Ins().Fail("http");
    // Status and progress go out before the connection is checked, so the player sees which step
    // is waiting. The step itself does not run.
    EXPECT_THAT(Watch(20), ElementsAre("online", "100%"));

    EXPECT_EQ(loader->CurrentBootStep()->ToString(), "Boot Step");

    Faults::Ins().Clear();
    // Once the network is back the step begins anew, which repeats its announcement before it
    // runs.
    EXPECT_THAT(Watch(8), ElementsAre("online", "100%", "run 1", "scene", "GoToMain"));
}

TEST_F(BootLoaderTest, JumpsToAForcedStepAndStopsWhenThereIsNoSceneToGoTo) {
    AddStep("");
    AddStep("");
    // After the first step the loader goes straight to the third. Progress counts the steps taken
    // and not their numbers, so this second one shows 67%, and 100% never appears.
    loader->ForceNextStep = AddStep("");
    loader->nextScene.clear();
    EXPECT_THAT(Watch(1), ElementsAre("33%", "run 1", "67%", "run 3"));
    EXPECT_TRUE(Logged("Missing SceneLoader"));
}

TEST_F(BootLoaderTest, WithoutAProfileItLogsAndOnADenseScreenItScalesDown) {
    GlobalConfig::Ins().selectedProfileId = -7;
    GlobalConfig::Ins().resolutionScaling = true;
    // At this density the scale is one half, which turns 1080 by 1920 into the 540 by 960 that is
    // logged below.
    Display::Ins().dpi = 720;
    Log::SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(CoreHandler::ScaleFactor(), 0.5f);
    EXPECT_TRUE(Log::Enabled());
    EXPECT_TRUE(SceneRoot().FindChild("FPS Display"));
    EXPECT_TRUE(Logged("540 - 960 - 1080 - 1920"));
}

TEST_F(BootLoaderTest, ATriggerSendsOnlyEventsThatHaveANameAndAProgressWithoutOneReachesAll) {
    auto& trigger = loader->GetNode().Add<GameEventTrigger>();
    // Nothing is set yet, so nothing is sent. Later an explicit name wins over the trigger's own,
    // and an empty one is dropped without falling back to it.
    trigger.Trigger();
    trigger.gameEvent = "Own";
    trigger.Trigger("");
    trigger.Trigger("Given");
    trigger.Trigger();
    ProgressMessage::SendEvent(0.5f, "");
    EXPECT_THAT(seen, ElementsAre("Given", "Own", "50%"));
}

TEST_F(BootLoaderTest, TheStatusCountsDotsAndStartsOverWithEachText) {
    // Keeps the loader from sending status texts of its own into the label.
    loader->bootOnStart = false;
    Node& node = Node::Create("Status");
    const Label& label = node.Add<Label>();
    const TickInterval& ticker = node.Add<TickInterval>();
    node.Add<BootStatusNode>().statusEvent = "bootStatus";
    RunFrames(2);
    // Ticks by hand and reads the label afterwards; the comma operator fixes that order.
    const auto tick = [&] { return ticker.onTick(), label.Text(); };

    EventMessage::SendEvent("bootStatus", "Mixing");
    // A braced list is evaluated from left to right, so the ticks happen in the order written. The
    // dots run from none to three and then start over.
    EXPECT_THAT((std::vector{tick(), tick(), tick(), tick(), tick(), tick()}),
                ElementsAre("Mixing", "Mixing.", "Mixing..", "Mixing...", "Mixing", "Mixing."));
    EventMessage::SendEvent("Baking");
    EXPECT_EQ(tick(), "Baking");
}

}  // namespace
}  // namespace pelora
