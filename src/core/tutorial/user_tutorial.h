#pragma once

#include <vector>

#include "engine/data/ordered_map.h"
#include "userdata/local_data.h"
#include "userdata/remote/firestore_user_data.h"
#include "userdata/remote/remotable_user_data.h"

namespace pelora {

/// Which tutorials the player has been through, and where each one resumes. The played list is also kept in the cloud
/// document, so that a new device does not repeat them.
class UserTutorial : public RemotableUserData<FirestoreUserData> {
public:
    static UserTutorial& Ins() { return LocalData::Get<UserTutorial>(); }

    bool IsTutorialPlayed(int tutorialId) const;
    /// Records it as played, unless it is already.
    void OnTutorialEnd(int tutorialId);
    /// Lets it play again, from its stored step.
    void ResetTutorial(int tutorialId);

    /// -1 when no step was stored.
    int GetCurrentStep(int tutorialId) const;
    void SetCurrentStep(int tutorialId, int stepId);

    void Fields(FieldList& f) override;
    void OnLoad() override;
    void OnRemoteDataSync(FirestoreUserData& remoteData) override;
    void OnRemoteDataCreated(FirestoreUserData& remoteData) override;

    /// Keeps the record out of the cloud document, both ways.
    bool localOnly = false;
    /// With the id of a tutorial that has just been recorded as played.
    Event<int> OnTutorialCompleted;

private:
    void UpdateRemoteData();

    std::vector<int> tutorialPlayeds_;
    OrderedMap<int, int> playingSteps_;
};

}  // namespace pelora
