#pragma once

#include <vector>

#include "definitions/features/unlock_content_asset.h"
#include "ui/helpers/optional_parts.h"
#include "ui/lists/list_container.h"
#include "ui/rewards/reward_picture.h"

namespace pelora {

/// Shows an item or a feature that a step of progress unlocks.
class UIUnlockContent : public BaseUIData<const UnlockContentDetail*>, public RewardPicture {
public:
    void SetData(const UnlockContentDetail* const& content) override {
        SetPartTerm(nameText, content->DisplayName());
        SetPartSprite(icon, content->Icon());
        ShowPicture(content->Prefab(), content->Icon());
    }

    Handle<Label> nameText;
};

/// Shows all that a step unlocks, in the `UIUnlockContent` views below its node.
class UIUnlockContents : public Component {
public:
    std::vector<UIUnlockContent*> UnlockContents() const {
        return GetNode().FindAllInChildren<UIUnlockContent>(Search::All);
    }
    void SetData(const std::vector<const UnlockContentDetail*>& contents) {
        listContainer.SetList(GetNode(), contents);
    }

    UIListContainer<const UnlockContentDetail*, UIUnlockContent> listContainer;
};

}  // namespace pelora
