#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "screens/perks/hand_tutorial_active.h"
#include "screens/perks/snap_to_item.h"

namespace pelora {

/// One perk to choose: a button, and the reel that decides what it grants. Selecting it brings up the claim button.
class UIPerkItem : public Component {
public:
    /// Toggles the selection.
    void SelectItem();
    /// Shows whether it is `Selected`, on its ticket and in its text.
    void ShowSelected();
    void CheckCurrentLevel();

    Handle<Button> button;
    /// The perk that it will grant; 0 for none.
    UserStatId userStatId = 0;
    bool Selected = false;
    Handle<UIPerkTable> table;
    Handle<SnapToItem> snapToItem;
    /// Optional.
    Handle<Node> SelectedNode;
    Handle<InfiniteScroll> infScroll;
    /// Stands in for the reel while the perk is fixed.
    Handle<Image> customStatImage;
    /// The claim button of its own popup, which has a canvas group.
    Handle<Node> claimGO;
    int CardAmount = 0;
    ColorType ItemByColor = ColorType::None;

    void OnCreate() override;
    void OnEnable() override;

private:
    void TakeSnappedPerk();
    void ShowClaimButton();
    void HideClaimButton();
};

/// The perks of one popup. The higher the level, the more of them there are to choose from.
class UIPerkTable : public Component {
public:
    void SetEnablePerksByLevel();
    void SetInteractableUIButtons(bool interactable);
    /// With null, all of them.
    void DeselectAllButtons(const UIPerkItem* clickedPerk);
    UIPerkItem* GetSelectedPerk() const;

    /// The perk that is offered at this level instead of a spin, if any.
    std::optional<UserStatId> FixedPerk() const;
    /// In a moment, unless the player has chosen by then.
    void PointAtPerk();

    std::vector<Handle<UIPerkItem>> perkItems;
    Handle<HandTutorialActive> hands;
    /// Whether the first gifts hold fixed perks.
    bool teaches = false;

    void OnEnable() override;
};

}  // namespace pelora
