/*
 * Plays tutorials from a generated asset with simulated taps, actions and waits, and checks the
 * order in which steps are entered and left. A test describes the steps of tutorial 1, boots the
 * game with them, adds buttons to its screen and starts the tutorial; the manager's events are
 * collected in one list along the way. The second half covers the saved record: which tutorials
 * count as played, on the device and in the cloud document.
 */
#include "core/cheat_buttons.h"
#include "core/core_handler.h"
#include "core/tutorial/tutorial_manager.h"
#include "core/tutorial/user_tutorial.h"
#include "core_test.h"
#include "engine/graphics/canvas.h"
#include "support/player_test.h"
#include "userdata/currency/user_currency.h"

namespace pelora {
namespace {

using testing::ElementsAre;

/// Tutorial 1 has the steps that a test gives it. Tutorial 2 follows it, and tutorial 3 has no widgets.
class TutorialTest : public CoreTest {
protected:
    // Fills three places in the text: {0} the default widgets, {1} the steps of the test and {2}
    // the nonForce flag; doubled braces come out as single ones. Tutorial 3 leaves out {0} and so
    // has no default dialog. The flag and the steps are read here, so they must be set before the
    // boot.
    void PrepareWorld() override {
        Content::Ins().Override(
            "GameAssets/TutorialAsset.json",
            fmt::format(R"({{
            "tutorials": [
                {{"id": 1, "name": "First", "allowSkip": true, "nonForce": {2}, {0}}},
                {{"id": 2, "name": "Second", "dependOnTutorial": 1, {0}}},
                {{"id": 3, "name": "Bare"}}],
            "steps": [{1},
                {{"id": 20, "tutorialId": 2, "dialogTitle": "Second"}},
                {{"id": 30, "tutorialId": 3, "dialogTitle": "Bare"}}]}})",
                        R"("defaultDialog": "TutorialDialog", "defaultInstruction": "TutorialInstruction")", steps_,
                        nonForce));
    }

    /// Each step is given by its fields; they get the ids 1, 2 and so on.
    void BootWith(const std::vector<std::string>& steps) {
        // Clearing lets one test boot several times with different steps.
        steps_.clear();
        for (int id = 0; const std::string& fields : steps) {
            // The id is the position counted from 1, and a comma precedes all but the first. The
            // second step thus begins with ,{"id": 2, "tutorialId": 1.
            steps_ += fmt::format(R"({}{{"id": {}, "tutorialId": 1, {}}})", id > 0 ? "," : "", id + 1, fields);
            ++id;
        }
        Boot();
        screen = Node::Create("Screen");
        screen->Add<Canvas>(60);
        // The listeners go in after the boot and before a tutorial is started, so the list has the
        // first step too. Entering and leaving step 1 gives 1, -1.
        Manager().OnTutorialStepEnter.Add(*this, [this](const TutorialStep& step) { course.push_back(step.id); });
        Manager().OnTutorialStepExit.Add(*this, [this](const TutorialStep& step) { course.push_back(-step.id); });
        CoreHandler::OnGameActionEvent().Add(*this, [this](const ActionData& action) {
            completions += action == ActionDefinition::CompleteTutorial(1);
        });
    }

    // The half second lets the first step open before the test acts on it.
    void Play(const std::vector<std::string>& steps) {
        BootWith(steps);
        Manager().StartTutorial(1);
        RunSeconds(0.5);
    }

    Button& AddButton(std::string name, std::vector<TutorialStepId> targetOf = {}) {
        Node& node = screen->AddChild(std::move(name));
        node.SetSize({100, 40});
        // The new node is already counted, so the first button sits at 200 and the second at 400.
        // At a height of 40 they never overlap, and a tap hits just one.
        node.SetAnchoredPosition({0, 200.0f * static_cast<float>(screen->ChildCount())});
        node.Add<Image>();
        Button& button = node.Add<Button>();
        // The node is switched off while the focus component is added, so that the component
        // already has its step ids when it becomes active.
        node.SetActive(false);
        node.Add<UITutorialStepFocus>().tutorialStepIds = std::move(targetOf);
        node.SetActive(true);
        return button;
    }

    static TutorialManager& Manager() { return TutorialManager::Ins(); }
    static bool Played(int id) { return UserTutorial::Ins().IsTutorialPlayed(id); }

    bool nonForce = false;
    Handle<Node> screen;
    /// The ids of the steps as they were entered, and negated as they were left.
    std::vector<int> course;
    int completions = 0;

private:
    std::string steps_;
};

TEST_F(TutorialTest, TheTimerOfAStepThatThePlayerClosedDoesNotCloseTheNext) {
    Play({R"("dialogTitle": "A", "autoCloseStep": true, "closeAfterSeconds": 2)",
          R"("instruction": "B", "autoCloseStep": true, "closeAfterSeconds": 2)", R"("dialogTitle": "C")"});
    Drive("tap okBtn");
    RunSeconds(0.5);
    Drive("tap 270 480");
    // Five seconds outlast the two-second timers of both closed steps. If one of them were still
    // running, it would close step 3 and add -3 to the list.
    RunSeconds(5);
    EXPECT_THAT(course, ElementsAre(1, -1, 2, -2, 3));

    Drive("tap okBtn");
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Reported("tutorial_step"), 3);
    EXPECT_EQ(Reported("tutorial_complete"), 1);
}

TEST_F(TutorialTest, AnEndStopsWhateverTheStepWasWaitingFor) {
    // Each variant leaves something different pending when the tutorial is ended: a delayed start,
    // a closing timer, a custom dialog, a late focus or an action to wait for.
    for (const char* step : {R"("dialogTitle": "Ghost", "delayStart": 2)",
                             R"("dialogTitle": "Ghost", "autoCloseStep": true, "closeAfterSeconds": 2)",
                             R"("dialogTitle": "Ghost", "customDialog": "TutorialDialog")",
                             R"("instruction": "Ghost", "latelyFocus": true, "latelyDelay": 2)",
                             R"("autoCloseStep": true, "autoNextStep": false, "actionTrigger": 7)"}) {
        SCOPED_TRACE(step);
        Play({step, R"("instruction": "Ghost")"});
        AddButton("lateBtn", {{1, 1}});
        Manager().SkipTutorial();
        // The tap must reach the button, which shows that the skipped step no longer covers the
        // screen or holds touches.
        Drive("tap lateBtn");
        EXPECT_TRUE(Played(1));

        // Forgets the steps of tutorial 1, so a late event of one of them would stand out beside
        // step 20.
        course.clear();
        Manager().StartTutorial(2);
        // This is the action that the last variant was waiting for, and the three seconds after it
        // outlast the two-second waits of the others.
        CoreHandler::DoAction({7}, 1);
        RunSeconds(3);
        EXPECT_THAT(course, ElementsAre(20));
        EXPECT_FALSE(Shows("Ghost"));
        EXPECT_FALSE(Manager().focus->GetNode().ActiveSelf());
    }
}

TEST_F(TutorialTest, AnActionCountsOnlyOnceItsStepHasClosed) {
    Play({R"("instruction": "A", "autoNextStep": false, "actionTrigger": 7)", R"("instruction": "B")"});
    // The step is still open, so this matching action is not remembered. The tap then closes the
    // step, and action 8 does not match; the tutorial therefore rests between the steps, with 1
    // left and 2 not yet entered.
    CoreHandler::DoAction({7}, 1);
    Drive("tap 270 480");
    CoreHandler::DoAction({8}, 1);
    RunSeconds(0.5);
    EXPECT_THAT(course, ElementsAre(1, -1));
    CoreHandler::DoAction({7, 123}, 1);
    CoreHandler::DoAction({7}, 1);
    RunSeconds(0.5);
    EXPECT_THAT(course, ElementsAre(1, -1, 2));
    EXPECT_TRUE(Manager().IsPlayingStep(1, {1, 2}));
}

TEST_F(TutorialTest, TheFocusHoldsTouchesWhileItZoomsOntoItsTarget) {
    // The padding is added once to each dimension, not once per side: a button of 100 by 40 gets a
    // focus of 120 by 60, which sits 5 to the right of the button.
    BootWith(
        {R"("overridePadding": true, "zoomPadding": {"x": 20, "y": 20}, "overridePosOffset": true, "zoomPosOffset": {"x": 5, "y": 0})"});
    const Node& target = AddButton("targetBtn", {{1, 1}}).GetNode();
    Manager().StartTutorial(1);
    RunSeconds(0.3);
    // After 0.3 seconds the zoom is still running and the tap does not get through. After 0.6
    // seconds it does.
    EXPECT_THROW(Drive("tap targetBtn"), std::runtime_error);
    RunSeconds(0.3);
    EXPECT_EQ(Manager().focus->GetNode().Size(), Vec2(120, 60));
    EXPECT_EQ(Manager().focus->GetNode().Position(), target.Position() + Vec2(5, 0));
    Drive("tap targetBtn");
    EXPECT_TRUE(Played(1));
}

TEST_F(TutorialTest, ATargetThatComesAfterTheTextCanStillBeTapped) {
    Play({R"("instruction": "A", "latelyFocus": true)"});
    // The button appears when the text is already showing. From then on a tap elsewhere no longer
    // ends the step; it has to be the button.
    AddButton("lateBtn", {{1, 1}});
    RunSeconds(1);
    Drive("tap 20 900");
    EXPECT_FALSE(Played(1));
    Drive("tap lateBtn");
    EXPECT_TRUE(Played(1));
}

TEST_F(TutorialTest, AHandlerMayPutTheFocusOnAButtonOfItsOwnChoice) {
    Play({R"("instruction": "A", "skipZoomIn": true)"});
    const Node& hint = *Manager().container->FindInChildren<UITutorialInstruction>()->continueText;
    EXPECT_TRUE(hint.ActiveSelf());
    Manager().ShowInstructionTapToContinue(false);
    EXPECT_FALSE(hint.ActiveSelf());

    // This button is not the target of any step, so the focus gets there by this call alone. The
    // frame that follows lets it settle before the tap.
    Manager().FocusToTarget(AddButton("chosenBtn").GetNode());
    RunFrames();
    Drive("tap chosenBtn");
    EXPECT_TRUE(Played(1));
}

TEST_F(TutorialTest, ANonForceTutorialEndsOnAnotherButtonAndThenStopsListening) {
    // Has to be set before the boot, which writes it into the asset.
    nonForce = true;
    BootWith({R"("rewind": 0)", R"("rewind": 2)"});
    AddButton("targetBtn", {{1, 1}, {1, 2}});
    AddButton("otherBtn");
    Manager().StartTutorial(1);
    for (int taps = 0; taps < 2; ++taps) {
        RunSeconds(0.1);
        Drive("tap targetBtn");
    }
    // The first tap leaves step 1 and enters step 2. The second enters step 2 again through its
    // rewind, with no -2 between, and the tutorial goes on.
    EXPECT_THAT(course, ElementsAre(1, -1, 2, 2));
    EXPECT_TRUE(Manager().NonForceTutorial());
    Drive("tap otherBtn");
    EXPECT_FALSE(Manager().NonForceTutorial());
    // Ending on another button still raises the completing action, but the analytics event for a
    // completed tutorial is not sent.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Reported("tutorial_complete"), 0);

    Manager().StartTutorial(2);
    // Clicks the button directly instead of by touch, so nothing on the screen can swallow it.
    // Tutorial 2 must be unmoved by the button that ended tutorial 1.
    screen->FindChild("otherBtn")->Require<Button>().Click();
    EXPECT_TRUE(Manager().IsPlaying(2));
}

TEST_F(TutorialTest, HandlersAreCalledInOrderWhileEnabledAndMayEndTheTutorial) {
    BootWith({R"("instruction": "A")", R"("instruction": "B")"});
    Node& host = screen->AddChild("Handlers");
    // The handlers are filled in while their node is off and become active together, complete with
    // their callbacks.
    host.SetActive(false);
    for (const int mark : {100, 200, 300}) {
        auto& handler = host.Add<TutorialHandler>().stepHandlers.emplace_back(TutorialStepId{1, 1});
        handler.onEnter.Add(*this, [this, mark](const auto&) { course.push_back(mark); });
        // Each handler asks for a skip on exit, from within the manager's own event. The tutorial
        // ends without entering step 2, and one skip is reported although two handlers are
        // enabled.
        handler.onExit.Add(*this, [](const auto&) { Manager().SkipTutorial(); });
    }
    host.SetActive(true);
    host.GetAll<TutorialHandler>()[1]->SetEnabled(false);
    Manager().StartTutorial(1);
    RunSeconds(0.5);
    Drive("tap 270 480");
    RunSeconds(0.5);
    EXPECT_THAT(course, ElementsAre(1, 100, 300, -1));
    EXPECT_EQ(Reported("tutorial_skip"), 1);
}

TEST_F(TutorialTest, OneRunsAtATimeAndATriggerWaitsForTheOneItDependsOn) {
    BootWith({R"("instruction": "A")"});
    auto& trigger = screen->Add<UITutorialTrigger>();
    // This is tutorial 2, which may not start as long as tutorial 1 has not been played.
    trigger.tutorialId = TutorialAsset::Ins().FindTutorialDependOn(1)->id;
    trigger.TriggerUpdate();
    // An unknown id starts nothing.
    Manager().StartTutorial(99);
    RunSeconds(0.1);
    EXPECT_FALSE(Manager().IsTutorialPlaying());

    // Dropping tutorial 1 satisfies the dependency, so the same trigger now starts tutorial 2.
    Manager().DropTutorial(1);
    trigger.TriggerUpdate();
    RunSeconds(0.1);
    Manager().StartTutorial(1);
    // Dropping the tutorial that is running changes nothing: it plays on and does not count as
    // played.
    Manager().DropTutorial(2);
    EXPECT_TRUE(Manager().IsPlaying(2));
    EXPECT_FALSE(Played(2));
    EXPECT_TRUE(Logged("Tutorial Second is running. Can not start tutorial First"));
}

TEST_F(TutorialTest, ADialogStepWithoutATemplateIsLoggedAndCloses) {
    Play({R"("dialogTitle": "A")"});
    // Ends tutorial 1 first, because a second tutorial is refused while one is running.
    Manager().EndTutorial(false);
    Manager().StartTutorial(3);
    RunSeconds(0.1);
    EXPECT_TRUE(Logged("Tutorial Bare isn't set default dialog"));
    EXPECT_TRUE(Played(3));
}

TEST_F(TutorialTest, AFaultyAssetStopsTheLaunchBeforeTheDataFolderIsMade) {
    // Points to a subfolder that does not exist yet, so its absence at the end shows that neither
    // launch got as far as creating it.
    options.launch.dataFolder /= "untouched";
    EXPECT_THROW(BootWith({R"("delayStart": "soon")"}), std::runtime_error);
    // Twenty steps get the ids 1 to 20, and the last one collides with step 20 of tutorial 2.
    EXPECT_THAT([&] { BootWith(std::vector<std::string>(20, R"("rewind": 0)")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("two steps have the id 20")));
    EXPECT_FALSE(std::filesystem::exists(options.launch.dataFolder));
}

TEST_F(TutorialTest, CheatsHideUntilTheyAreActivated) {
    Play({R"("instruction": "A")"});
    // Builds a button with the given cheat on it. The cheat must have hidden its node as soon as
    // it was made, and the helper then activates it as a player with cheats would see it. The
    // returned button is ready to be clicked.
    const auto addCheat = [&](const std::function<void(Node&)>& build) -> Button& {
        Node& node = Instantiate({"Cheat", [&](Node& root) { root.Add<Button>(), build(root); }}, *screen);
        EXPECT_FALSE(node.ActiveSelf());
        node.SetActive(true);
        RunFrames();
        return node.Require<Button>();
    };

    addCheat([](Node& node) { node.Add<CheatSkipButton>(); }).Click();
    EXPECT_EQ(completions, 1);

    addCheat([](Node& node) {
        auto& cheat = node.Add<CheatTutorial>();
        cheat.replayButton = node.Get<Button>();
        cheat.dropdown = node.AddChild("List").Add<Dropdown>();
    }).Click();
    EXPECT_THAT(screen->FindInChildren<Dropdown>()->Options(), ElementsAre("First", "Second", "Bare"));
    // The skip above had tutorial 1 recorded as played, and the replay takes that back.
    EXPECT_FALSE(Played(1));

    const double cash = UserCurrency::Get("Cash")->Value();
    // The amount goes up by 100000 for the one click on Cash. The click for Marbles must pass
    // without disturbing it.
    for (const char* name : {"Cash", "Marbles"}) {
        addCheat([&](Node& node) { node.Add<CheatCurrencyBtn>().currencyName = name; }).Click();
    }
    EXPECT_EQ(UserCurrency::Get("Cash")->Value(), cash + 100000);
}

// Works on the record alone, with the connected profile and a remote updater for it, so what it
// writes can be read from the cloud document.
class UserTutorialTest : public PlayerTest {
protected:
    UserTutorialTest() : PlayerTest(kConnected) {}
    void CreateUpdaters() override { Record().CreateRemoteUpdater(); }

    static UserTutorial& Record() { return UserTutorial::Ins(); }

    // Pending writes are flushed first; otherwise the document could still show the older list.
    std::string InCloud() {
        Flush();
        return CloudDocument().At("TutorialPlayeds").Dump();
    }
};

TEST_F(UserTutorialTest, ThePlayedListFollowsThePlayerAndTheStepsStayOnTheDevice) {
    int completed = 0;
    Record().OnTutorialCompleted.Add(*this, [&](int) { ++completed; });
    // Tutorial 4 ends twice but is listed and announced once, so there are three completions, and
    // the list keeps the order of the first endings.
    for (const int id : {4, 2, 4, 9}) Record().OnTutorialEnd(id);
    Record().SetCurrentStep(5, 51);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(InCloud(), "[4,2,9]");

    SwitchDevice("tablet");
    EXPECT_TRUE(Record().IsTutorialPlayed(2));
    // The current step was not carried over, and -1 means that there is none. The phone still has
    // its 51 further down.
    EXPECT_EQ(Record().GetCurrentStep(5), -1);
    // A reset travels through the document as well: the phone, which had recorded tutorial 2
    // itself, gives it up when it is used again.
    Record().ResetTutorial(2);

    SwitchDevice("phone");
    EXPECT_FALSE(Record().IsTutorialPlayed(2));
    EXPECT_EQ(Record().GetCurrentStep(5), 51);
}

TEST_F(UserTutorialTest, ALocalOnlyRecordNeitherWritesNorReadsTheDocument) {
    Record().localOnly = true;
    Record().OnTutorialEnd(4);
    EXPECT_EQ(InCloud(), "[]");
    // The list in the document is empty, so what is known after the restart comes from the device.
    Restart();
    EXPECT_TRUE(Record().IsTutorialPlayed(4));
}

TEST_F(UserTutorialTest, WhatWasPlayedBeforeTheDocumentWasOpenFillsOneThatHasNoList) {
    // Takes effect with the restart: the tutorial then ends before any document has been synced.
    loadsDocument = false;
    Restart();
    Record().OnTutorialEnd(4);
    FirestoreUserData document;
    // A missing list is not the same as an empty one. Being missing, it is filled from the device,
    // and this queues exactly one write.
    document.TutorialPlayeds.reset();
    Record().OnRemoteDataSync(document);
    EXPECT_THAT(document.TutorialPlayeds, testing::Optional(ElementsAre(4)));
    EXPECT_EQ(document.Requests().size(), 1);
}

}  // namespace
}  // namespace pelora
