/*
 * Maps the achievement records to their content keys through one `Fields` chain, where a key added
 * to the listing reaches both single achievements and groups.
 */
#include "definitions/features/achievement_asset.h"

namespace pelora {

void AchievementListing::Fields(FieldList& f) {
    BaseData::Fields(f);
    f("priority", priority);
    f("description", description);
    f("icon", icon);
    f("removeOnClaimed", removeOnClaimed);
}

void AchievementDetail::Fields(FieldList& f) {
    AchievementListing::Fields(f);
    f("groupId", groupId);
    f("reward", reward);
    f("require", require);
}

void AchievementGroupDetail::Fields(FieldList& f) {
    AchievementListing::Fields(f);
    f("reward", reward);
}

}  // namespace pelora
