#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "screens/perks/reel_items.h"

namespace pelora {

/// Fills a reel with the perks that the player can use, each time it is enabled, and lets it scroll without end: the
/// items are repeated at both ends, and the content jumps back by whole turns.
class InfiniteScroll : public Component {
public:
    void SpawnItems();
    void InitScroller();

    std::vector<DefaultItemStatRectTransform> GetDefaultBoosters(const std::vector<UserStatId>& selected) const;
    /// Leaves out the colours whose donut is at its highest level.
    std::vector<CardStatRectTransform> GetCardBoosters(const std::vector<ColorType>& colors) const;
    Sprite FindPrefabImageByStat(UserStatId stat) const;
    /// Every item that it may offer, of its three lists.
    std::vector<Template> AllItems() const;

    /// Whether it has anything to turn. A reel is left empty when none of its items is offered.
    bool HasItems() const { return !finalWheelList.empty() && Pitch() > 0; }
    /// From one item to the next; 0 while it holds none.
    float Pitch() const;
    /// How far the content has scrolled: at `i` pitches its child `i` is in the window.
    float Offset() const { return scrollRect->content->AnchoredPosition().y; }
    void SetOffset(float offset);
    /// Brings the offset into the first turn, with the same item in the window.
    void Wrap();

    Handle<ScrollView> scrollRect;
    Handle<VerticalLayoutGroup> VLG;
    // Each item of the three lists carries the `UIUserStat` of its perk; one that does not is left off the reel.
    /// Offered only when they have been chosen for the run.
    std::vector<DefaultItemStatRectTransform> DefaultStatPrefabs;
    std::vector<CardStatRectTransform> CardPrefabs;
    /// Always offered. It must not be empty.
    std::vector<ItemStatRectTransform> StatPrefabs;
    /// One turn of the reel, from the top.
    std::vector<Template> finalWheelList;

    void OnEnable() override;
    void OnLateUpdate() override { Wrap(); }
};

}  // namespace pelora
