#pragma once

#include <string>
#include <vector>

#include "definitions/records/base_data.h"
#include "definitions/records/ids.h"
#include "definitions/records/template_name.h"
#include "foundation/singleton_script_object.h"

namespace pelora {

class ContentAudit;

/// One guided tour. Its steps are listed beside it in the asset.
struct TutorialDetail : BaseData {
    bool allowSkip = false;
    /// A skipped run does not count as played.
    bool resetOnSkip = false;
    /// The screen is not masked, and a tap on another button ends the tutorial.
    bool nonForce = false;
    /// The tutorial that must have been played first.
    int dependOnTutorial = kNoId;
    TemplateName defaultDialog;
    TemplateName defaultInstruction;
    /// Its name in analytics.
    std::string trackingId;
    bool drawTable = false;

    void Fields(FieldList& f);
};

/// A step shows a dialog, or else an instruction and a focus. Its id is unique in the whole asset.
struct TutorialStep : BaseData {
    int tutorialId = 0;
    /// Game seconds before it shows, with touches blocked.
    float delayStart = 0;

    std::string dialogTitle;
    std::string dialogContent;
    TemplateName customDialog;

    std::string instruction;
    TemplateName customInstruction;
    bool showOverlay = true;
    bool showHandFocus = true;
    /// Darkens the screen round the target even when the hand is shown.
    bool showMaskedFocus = true;

    bool autoCloseStep = false;
    float closeAfterSeconds = 0;
    /// How many taps on the focused button it takes; at least one.
    int rewind = 0;
    /// The tutorial resumes here after a restart.
    bool saveStep = false;
    bool autoNextStep = true;
    int eventTrigger = kNoId;
    /// Without `autoNextStep`: the game action that starts the next step once this one has closed.
    int actionTrigger = kNoId;

    /// A target that appears after the step has begun gets the focus, `latelyDelay` game seconds later.
    bool latelyFocus = false;
    float latelyDelay = 0;

    bool skipZoomIn = false;
    bool overridePadding = false;
    Vec2 zoomPadding{};
    bool overridePosOffset = false;
    Vec2 zoomPosOffset{};
    bool overrideAnchorPosOffset = false;
    Vec2 zoomAnchorPosOffset{};

    bool HasDialog() const { return !dialogTitle.empty() || !dialogContent.empty(); }

    void Fields(FieldList& f);
};

/// The tutorials, and the steps of them all in the order in which they run.
class TutorialAsset : public SingletonScriptObject<TutorialAsset> {
public:
    std::vector<TutorialDetail> tutorials;
    std::vector<TutorialStep> steps;

    const TutorialDetail* FindTutorial(int tutorialId) const { return FindById(tutorials, tutorialId); }
    const TutorialStep* FindStep(int stepId) const { return FindById(steps, stepId); }
    std::vector<const TutorialStep*> FindSteps(int tutorialId) const;
    const TutorialDetail* FindTutorialDependOn(int tutorialId) const {
        return FindBy(tutorials, &TutorialDetail::dependOnTutorial, tutorialId);
    }

    void Fields(FieldList& f);

protected:
    /// Refuses a tutorial without steps, and two steps of one id.
    void Init() override;
};

void AuditTutorials(ContentAudit& audit);

}  // namespace pelora
