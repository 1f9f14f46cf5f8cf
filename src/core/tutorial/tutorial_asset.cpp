/*
 * Describes the tutorials and their steps to the field lists, and checks that they fit together.
 * Steps lie in one flat list and point to their tutorial by id, so `FindSteps` gathers a
 * tutorial's steps by walking that list. `Init` stops at the first fault that would make the asset
 * unusable, while `AuditTutorials` passes the references and template names to the audit one by
 * one.
 */
#include "core/tutorial/tutorial_asset.h"

#include "definitions/audit/content_audit.h"
#include "definitions/game/game_definition_asset.h"

namespace pelora {

void TutorialDetail::Fields(FieldList& f) {
    // The id and the name belong to the base record, so its fields must be listed too.
    BaseData::Fields(f);
    f("allowSkip", allowSkip);
    f("resetOnSkip", resetOnSkip);
    f("nonForce", nonForce);
    f("dependOnTutorial", dependOnTutorial);
    f("defaultDialog", defaultDialog);
    f("defaultInstruction", defaultInstruction);
    f("trackingId", trackingId);
    f("drawTable", drawTable);
}

void TutorialStep::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("tutorialId", tutorialId);
    f("delayStart", delayStart);
    f("dialogTitle", dialogTitle);
    f("dialogContent", dialogContent);
    f("customDialog", customDialog);
    f("instruction", instruction);
    f("customInstruction", customInstruction);
    f("showOverlay", showOverlay);
    f("showHandFocus", showHandFocus);
    f("showMaskedFocus", showMaskedFocus);
    f("autoCloseStep", autoCloseStep);
    f("closeAfterSeconds", closeAfterSeconds);
    f("rewind", rewind);
    f("saveStep", saveStep);
    f("autoNextStep", autoNextStep);
    f("eventTrigger", eventTrigger);
    f("actionTrigger", actionTrigger);
    f("latelyFocus", latelyFocus);
    f("latelyDelay", latelyDelay);
    f("skipZoomIn", skipZoomIn);
    f("overridePadding", overridePadding);
    f("zoomPadding", zoomPadding);
    f("overridePosOffset", overridePosOffset);
    f("zoomPosOffset", zoomPosOffset);
    f("overrideAnchorPosOffset", overrideAnchorPosOffset);
    f("zoomAnchorPosOffset", zoomAnchorPosOffset);
}

void TutorialAsset::Fields(FieldList& f) {
    f("tutorials", tutorials);
    f("steps", steps);
}

// The steps come in the order of the asset, and an unknown tutorial gives an empty list. The
// pointers lead into `steps`, so they do not survive a change to that vector.
std::vector<const TutorialStep*> TutorialAsset::FindSteps(int tutorialId) const {
    std::vector<const TutorialStep*> found;
    for (const TutorialStep& step : steps) {
        if (step.tutorialId == tutorialId) found.push_back(&step);
    }
    return found;
}

void TutorialAsset::Init() {
    for (const TutorialDetail& tutorial : tutorials) {
        if (!FindSteps(tutorial.id).empty()) continue;
        throw ContentError(fmt::format("{}: tutorial {} has no step", FileName(), tutorial.id), FileName(),
                           ContentError::Fault::Damaged);
    }
    for (const TutorialStep& step : steps) {
        // A lookup gives a single record for an id, so of two steps that share one, at least one
        // finds the other instead of itself. Comparing addresses shows this without a separate set
        // of ids.
        if (FindStep(step.id) == &step) continue;
        throw ContentError(fmt::format("{}: two steps have the id {}", FileName(), step.id), FileName(),
                           ContentError::Fault::Damaged);
    }
}

void AuditTutorials(ContentAudit& audit) {
    const TutorialAsset& asset = audit.Open<TutorialAsset>();
    // `Init` compares the ids of steps only, so repeated tutorial ids are looked for here.
    audit.UniqueIds("tutorial", asset.tutorials);
    for (const TutorialDetail& tutorial : asset.tutorials) {
        const int before = tutorial.dependOnTutorial;
        // The dependency is optional, as a tutorial may have none, in which case the field holds
        // `kNoId`.
        audit.OptionalReference(tutorial.name, "tutorial", before, asset.FindTutorial(before));
        audit.OptionalTemplate(tutorial.defaultDialog);
        audit.OptionalTemplate(tutorial.defaultInstruction);
    }
    for (const TutorialStep& step : asset.steps) {
        const std::string holder = fmt::format("step {}", step.id);
        // `Init` looks from the tutorials to their steps and does not notice a step whose tutorial
        // does not exist. This looks the other way, and here the reference is required.
        audit.Reference(holder, "tutorial", step.tutorialId, asset.FindTutorial(step.tutorialId));
        // Actions are defined in another asset, so that one is consulted as well.
        audit.OptionalReference(holder, "action", step.actionTrigger,
                                FindById(GameDefinitionAsset::Ins().actions, step.actionTrigger));
        audit.OptionalTemplate(step.customDialog);
        audit.OptionalTemplate(step.customInstruction);
    }
}

}  // namespace pelora
