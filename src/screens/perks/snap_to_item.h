#pragma once

#include "board/state/user_board_save_data.h"
#include "engine/core/event.h"
#include "screens/perks/infinite_scroll.h"

namespace pelora {

class UIPerkTable;
class UIUserStat;

/// Spins one reel, lets it run down, draws the nearest item into the window and describes its perk.
class SnapToItem : public Component {
public:
    static constexpr float kMinSpeed = 5;
    static constexpr float kMaxSpeed = 15;

    /// Starts a spin. A reel that is spinning stops where it is instead, and reports nothing.
    void ToggleAutoScroll();
    void StopAutoScroll();
    void SnapToNearestItem();
    /// Whether it has a scroll with items on it.
    bool CanTurn() const { return infScroll && infScroll->HasItems(); }
    /// The perk that it has snapped to, with its cards or its colour.
    DrawnPerk Drawn() const;
    /// Stands still on an item of that perk, as if it had snapped to it, without a report. False, changing nothing,
    /// when it offers no such perk, or not with those cards or that colour.
    bool ShowDrawn(const DrawnPerk& perk);

    /// Acts on all the buttons of the table.
    void SetInteractable(bool interactable);

    /// Each is null unless the reel has snapped to a perk of that kind.
    UIPerkItemCard* GetCard() const;
    UIPerkItemColor* GetEraserColorRelatedBooster() const;
    UIPerkItemColor* GetPaintColorRelatedBooster() const;

    void SetPerkDescText(const UIUserStat& item);
    void SetPerkDescText(UserStatId stat);
    void SetEnablePerkDescText(bool shown);
    /// The glaze names of the description stand out on the plain ticket, which is mid-blue. The chosen ticket is
    /// strawberry pink, where a pink or a dark name would sink in, so there the description is all in plain letters.
    void ShowOnChosenTicket(bool chosen);

    Handle<InfiniteScroll> infScroll;
    /// The perk that it last snapped to; 0 until then.
    UserStatId itemStatId = 0;
    /// Speeds are in lengths of the reel a second.
    float initialScrollSpeed = kMinSpeed;
    /// What is left of the speed after each frame.
    float slowdownFactor = 0.95f;
    float currentScrollSpeed = 0;
    bool isAutoScrolling = false;
    bool isSnapped = false;
    /// By how much the snap's step grows in a second.
    float snapForce = 90;
    /// These three are optional.
    Handle<UIPerkTable> table;
    Handle<Label> perkName;
    Handle<Label> perkDescription;
    Handle<Node> snappedGO;

    Event<> ItemSnapped;

    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine SnapTo(int index);
    /// Stands still with that item in the window.
    void Settle(int index);
    /// Takes up the perk of the item in the window, and says whether it has one.
    bool TakeItem(int index);
    void Report(int index);
    std::string Describe(UserStatId stat) const;

    Routine snapping_;
};

}  // namespace pelora
