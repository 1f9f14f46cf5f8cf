/*
 * Switches a view between a copy of a template and a plain icon.
 */
#include "ui/rewards/reward_picture.h"

#include "ui/helpers/optional_parts.h"

namespace pelora {

void RewardPicture::ShowPicture(const Template& prefab, const Sprite& sprite) {
    if (prefabContainer && prefab) {
        ShowPart(icon, false);
        // The handle is overwritten below, so a caller that wants the earlier copy destroyed must
        // keep its handle before the call.
        ShowPart(uiPrefab, false);
        prefabContainer->SetActive(true);
        uiPrefab = Instantiate(prefab, *prefabContainer);
        uiPrefab->SetLocalPosition({});
        uiPrefab->SetLocalScale(1);
    } else if (icon && sprite) {
        ShowPart(prefabContainer, false);
        ShowPart(icon, true);
        icon->sprite = sprite;
    }
}

}  // namespace pelora
