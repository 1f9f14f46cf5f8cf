/*
 * Holds the played list and the stored steps, and copies the played list into the remote document
 * when a tutorial ends or is reset. A newly ended tutorial gets there through OnTutorialCompleted,
 * to which OnLoad subscribes UpdateRemoteData, so OnLoad has to run first. Stored steps are saved
 * locally and stay out of the remote document.
 */
#include "core/tutorial/user_tutorial.h"

#include <algorithm>

#include "definitions/records/ids.h"

namespace pelora {

bool UserTutorial::IsTutorialPlayed(int tutorialId) const {
    return std::ranges::count(tutorialPlayeds_, tutorialId) > 0;
}

void UserTutorial::OnTutorialEnd(int tutorialId) {
    if (IsTutorialPlayed(tutorialId)) return;
    tutorialPlayeds_.push_back(tutorialId);
    dirty = true;
    OnTutorialCompleted(tutorialId);
}

void UserTutorial::ResetTutorial(int tutorialId) {
    std::erase(tutorialPlayeds_, tutorialId);
    dirty = true;
    // A reset raises no event, so the remote copy has to be updated directly.
    UpdateRemoteData();
}

int UserTutorial::GetCurrentStep(int tutorialId) const {
    return playingSteps_.contains(tutorialId) ? playingSteps_.at(tutorialId) : kNoId;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
    playingSteps_.insert_or_assign(tutorialId, stepId);
    dirty = true;
}

void UserTutorial::Fields(FieldList& f) {
    f("localOnly", localOnly);
    f("tutorialPlayeds", tutorialPlayeds_);
    f("playingSteps", playingSteps_);
}

void UserTutorial::OnLoad() {
    OnTutorialCompleted.Add(this, &UserTutorial::UpdateRemoteData);
}

void UserTutorial::OnRemoteDataSync(FirestoreUserData& remoteData) {
    if (localOnly) return;
    if (!remoteData.TutorialPlayeds) return OnRemoteDataCreated(remoteData);
    // The remote list replaces the local one without merging: {1, 2} here and {2} there leave {2}.
    tutorialPlayeds_ = *remoteData.TutorialPlayeds;
    dirty = true;
}

void UserTutorial::OnRemoteDataCreated(FirestoreUserData& remoteData) {
    if (localOnly) return;
    remoteData.TutorialPlayeds = tutorialPlayeds_;
    remoteData.AddRequest("TutorialPlayeds", tutorialPlayeds_);
}

void UserTutorial::UpdateRemoteData() {
    if (FirestoreUserData* remoteData = RemoteData()) OnRemoteDataCreated(*remoteData);
}

}  // namespace pelora
