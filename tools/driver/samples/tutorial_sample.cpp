/*
 * Builds a bakery screen with two tutorials attached to it, and a separate trophy dialog.
 * BuildSample puts one TutorialHandler on the root and passes it on, so that the counter and the
 * controls can each hang their enter and exit actions on a step. Focus components tie buttons to
 * step ids, and the triggers on the root and on the tip button name the tutorial they belong to.
 * AddTutorialSample registers both builders by name, so it has to run before either template is
 * asked for.
 */
#include "driver/samples/tutorial_sample.h"

#include "core/core_handler.h"
#include "core/tutorial/tutorial_manager.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

using namespace theme;

// The ids of tests/packs/tutorial.
constexpr int kBakingTutorial = 1;
constexpr int kTipTutorial = 2;
constexpr TutorialStepId kKneadStep{kBakingTutorial, 13};
constexpr TutorialStepId kBakeStep{kBakingTutorial, 14};
constexpr TutorialStepId kGlazeStep{kBakingTutorial, 15};
constexpr TutorialStepId kDragStep{kBakingTutorial, 16};
constexpr TutorialStepId kTipStep{kTipTutorial, 21};
constexpr ActionData kServeAction{784901168, 5};

constexpr float kBakingSeconds = 0.5f;

void MakeTarget(Node& node, TutorialStepId step) {
    node.Add<UITutorialStepFocus>().tutorialStepIds = {step};
}

UITutorialTrigger& AddTrigger(Node& node, int tutorialId) {
    auto& trigger = node.Add<UITutorialTrigger>();
    trigger.tutorialId = tutorialId;
    return trigger;
}

void AddCounter(Node& root, TutorialHandler& handler) {
    const auto counter = Card(root).Size(900, 340).At(0, 40);
    Node& donut = Icon(counter, "app_icon", 200).At(-250, 10);
    Node& box = Picture(counter, "scenes/donut_box").Size(320, 240).At(230, 10);
    // donut and box are references already, so capturing them by reference still reaches the nodes
    // after this function has returned. counter is a local, hence the separate capture of its
    // node. The focus area is the card's size plus 40 each way: 940 by 380 for a card of 900 by
    // 340.
    handler.stepHandlers.emplace_back(kDragStep).onEnter.Add(handler, [&, &card = counter.GetNode()](const auto&) {
        TutorialManager::Ins().FocusToPosition(card.Position(), card.Size() + Vec2{40, 40});
        TutorialManager::Ins().PlayHandDrag(donut.Position(), box.Position(), 0.9f, false);
    });
}

void AddControls(Node& root, TutorialHandler& handler) {
    const auto controls = Tiles(root, 2, {420, 140}, 36).Inside(kBottom, 0, 110);
    const auto knead = TextButton(controls, "kneadBtn", "Knead", Flavor::Gold);
    MakeTarget(knead, kKneadStep);
    // The label keeps its first text on a normal visit and changes only when the step is entered
    // by rewinding.
    handler.stepHandlers.emplace_back(kKneadStep).onEnter.Add(handler, [label = knead.label](const TutorialStep&) {
        if (TutorialManager::Ins().StepRewinding()) label->SetText("Once more");
    });
    // back() is still the handler of kKneadStep here, so no other step handler may be appended
    // between these two calls.
    handler.stepHandlers.back().onExit.Add(handler, [label = knead.label](const auto&) { label->SetText("Kneaded"); });

    const auto bake = TextButton(controls, "bakeBtn", "Bake", Flavor::Strawberry);
    MakeTarget(bake, kBakeStep);
    TextButton(controls, "serveBtn", "Serve")->onClick.Add(root, [] { CoreHandler::DoAction(kServeAction, 1); });
    TextButton(controls, "nextBtn", "Next order", Flavor::Blue)->onClick.Add(root, [] {
        TutorialManager::Ins().ProcessNextStep(kBakingTutorial);
    });

    const auto tip = TextButton(controls, "tipBtn", "A tip", Flavor::Cream);
    auto& tipTrigger = AddTrigger(tip, kTipTutorial);
    tip->onClick.Add(tipTrigger, [&tipTrigger] { tipTrigger.TriggerUpdate(); });

    Node& glaze = TextButton(controls, "glazeBtn", "Glaze", Flavor::Strawberry).Hidden();
    MakeTarget(glaze, kGlazeStep);
    // The target of kGlazeStep stays hidden until half a second after a tap on Bake.
    bake->onClick.Add(glaze, [&glaze] { DelayedCall(glaze, kBakingSeconds, [&glaze] { glaze.SetActive(true); }); });
}

void BuildSample(Node& root) {
    Surface(root, "scenes/bakery");
    MakeTarget(RoundButton(root, "recipesBtn", "collection").Inside(kTopLeft, 48, 48), kTipStep);
    // The handler has to exist before the counter and the controls are built, as both append to
    // its stepHandlers.
    auto& handler = root.Add<TutorialHandler>();
    AddCounter(root, handler);
    AddControls(root, handler);
    // This trigger is flagged to be active on start; the one on the tip button leaves the flag
    // alone and is updated by a tap.
    AddTrigger(root, kBakingTutorial).activeOnStart = true;
}

void BuildCheer(Node& root) {
    root.Stretch();
    auto& dialog = root.Add<UITutorialDialog>();
    Backdrop(root);
    Sunburst(root, 900).At(0, 60);
    Icon(root, "trophy", 380).At(0, 60);
    dialog.header = Ribbon(root, "", {720, 164}, Flavor::Gold).At(0, 440).label;
    dialog.content = Title(root, "").At(0, -300);
    PlainButton(root, "cheerBtn")->onClick.Add(&dialog, &UITutorialDialog::Hide);
}

}  // namespace

void AddTutorialSample() {
    Templates::Ins().Add(TemplateKind::Screen, "TutorialSample", BuildSample);
    Templates::Ins().Add(TemplateKind::Piece, "TutorialSampleCheer", BuildCheer);
}

}  // namespace pelora
