#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/helpers/forward_parent_drag.h"
#include "ui/tabs/ui_tab.h"

namespace pelora {

/// A tab bar whose pages slide side by side and can be swiped. A swipe that it cannot use, because it is vertical or
/// goes past the first or last page, is handed to whatever scrolls around it. At rest only the current page is active,
/// at anchored position (0, 0). Swipes and focus requests are ignored while a slide runs.
class UIPages : public UITab, public DragHandler {
public:
    /// How many pages can be reached, counted from the first.
    int VisiblePage() const { return visiblePage_; }
    void SetVisiblePage(int count) { visiblePage_ = std::clamp(count, 0, TabCount()); }

    bool SmoothMoving() const { return smoothMoving_; }

    using UITab::FocusTab;
    void FocusTab(UITabItem* tabItem) override;
    /// While pages slide, this only moves the selection.
    void SetFocusTab(UITabItem* tabItem) override;
    void AddTab(UITabItem& tabItem, UITabContent& tabContent) override;
    void UpdateListTab() override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The share of a page's width that a swipe must cover to turn it.
    float dragThreshold = 0.2f;
    /// The share of the finger's way that the pages do not follow.
    float dragDamp = 0.5f;
    bool dragEnabled = true;
    /// Without it a focused page appears at once.
    bool playAnimation = true;
    bool ignoreTimescale = true;

    /// When the slide to a tab's page starts, and when it has ended.
    Event<UITabItem&> onPageWillChange;
    Event<UITabItem&> onPageChanged;

private:
    bool Slides() const { return playAnimation && CurrTabContent(); }
    bool Reachable(int index) const { return index >= 0 && index < visiblePage_; }
    Node& CurrentPage() const { return CurrTabContent()->GetNode(); }

    void RestCurrentPage();
    void PlaceNeighbor(int index);
    void SmoothChangePage(int index);
    void Slide(std::function<void()> then);
    void HideOtherPages();

    std::optional<ForwardParentDrag> forwardParentDrag_;
    /// The pages shown beside each other during a drag or slide.
    std::vector<Handle<UITabContent>> visibleTabContents_;
    int visiblePage_ = 0;
    bool smoothMoving_ = false;

    std::optional<int> pointer_;
    float lastX_ = 0;
    bool skipDrag_ = false;
};

}  // namespace pelora
