/*
 * Turns pages by sliding them, for a focus request and a swipe alike: the new page is placed
 * beside the current one, the selection moves, and then all visible pages travel until the new one
 * is at rest. smoothMoving_ holds from the start of a slide to its end and shuts out other
 * requests. pointer_ ties a drag to one finger, and visibleTabContents_ lists the pages to move
 * together and to hide afterwards.
 */
#include "ui/tabs/ui_pages.h"

#include <utility>

#include "engine/tween/node_tweens.h"

namespace pelora {

void UIPages::FocusTab(UITabItem* tabItem) {
    if (smoothMoving_ || (tabItem && tabItem == CurrTabItem().Get())) return;
    if (!Slides()) {
        SetFocusTab(tabItem);
        // Ends the effect of a drag under way, whose pages are put back by the next two calls.
        skipDrag_ = true;
        HideOtherPages();
        RestCurrentPage();
        return onPageChanged(*tabItem);
    }

    const int index = IndexOf(tabItem);
    // A null item or one of another bar has index -1 and is ignored here. Without sliding, null
    // throws in SetFocusTab.
    if (!Reachable(index)) return;
    skipDrag_ = true;
    // Drops a neighbour that a drag has revealed, so that the new page can take the place beside
    // the current one.
    HideOtherPages();
    SmoothChangePage(index);
}

void UIPages::SetFocusTab(UITabItem* tabItem) {
    // The first selection has no page to slide from, so the base shows its page at once.
    if (!Slides() || !tabItem) return UITab::SetFocusTab(tabItem);
    Select(*tabItem);
    onTabSelected(*tabItem);
}

void UIPages::AddTab(UITabItem& tabItem, UITabContent& tabContent) {
    UITab::AddTab(tabItem, tabContent);
    // Lifts a lower limit set through SetVisiblePage: all tabs can be reached again.
    visiblePage_ = TabCount();
}

void UIPages::UpdateListTab() {
    UITab::UpdateListTab();
    RestCurrentPage();
    // A drag under way keeps its forwarder, because its later events depend on the route settled
    // there.
    if (!pointer_) forwardParentDrag_.emplace(GetNode());
}

void UIPages::OnCreate() {
    UITab::OnCreate();
    forwardParentDrag_.emplace(GetNode());
    visiblePage_ = TabCount();
}

void UIPages::OnFirstFrame() {
    UITab::OnFirstFrame();
    RestCurrentPage();
}

void UIPages::OnInitializePotentialDrag(const PointerEvent& event) {
    forwardParentDrag_->OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(const PointerEvent& event) {
    if (pointer_) return;
    pointer_ = event.pointerId;
    forwardParentDrag_->OnBeginDrag(event);
    // Decided once for the whole drag: a finger that starts during a slide moves nothing, even
    // after the slide has ended.
    skipDrag_ = smoothMoving_ || !dragEnabled || !CurrTabContent();
    // Starting from the press, the first OnDrag also counts the way covered before the drag was
    // recognised.
    lastX_ = event.pressPosition.x;
}

void UIPages::OnDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    if (forwardParentDrag_->RouteToParent) return forwardParentDrag_->OnDrag(event);
    if (skipDrag_ || !dragEnabled) return;

    const float delta = event.position.x - std::exchange(lastX_, event.position.x);
    const float offset = CurrentPage().AnchoredPosition().x;
    const int revealed = CurrTabIndex() + (delta >= 0 ? -1 : 1);
    // Hands over only when moving away from rest. On the first page at offset 0, a delta of 12
    // goes to the parent; at offset -30 the same delta just brings the page back.
    if (delta != 0 && delta * offset >= 0 && !Reachable(revealed)) {
        HideOtherPages();
        return forwardParentDrag_->HandOver(event);
    }

    PlaceNeighbor(revealed);
    float step = (1 - dragDamp) * delta;
    // Stops a returning page at rest instead of letting it cross over: at offset -12, a delta of
    // 40 is damped to 20 and cut to 12. The next event then picks its neighbour from rest.
    if (offset != 0) step = std::clamp(step, -std::abs(offset), std::abs(offset));
    for (const Handle<UITabContent>& page : visibleTabContents_) {
        page->GetNode().SetAnchoredPosition(page->GetNode().AnchoredPosition() + Vec2{step, 0});
    }
}

void UIPages::OnEndDrag(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    pointer_.reset();
    if (forwardParentDrag_->RouteToParent) return forwardParentDrag_->OnEndDrag(event);
    if (skipDrag_) return;

    // Measures the finger's way, not the damped way of the pages: at the default threshold a swipe
    // of 200 turns a page 1000 wide.
    const float covered = std::abs(event.position.x - event.pressPosition.x) / CurrentPage().Size().x;
    const int revealed = CurrTabIndex() + (CurrentPage().AnchoredPosition().x >= 0 ? -1 : 1);
    if (dragEnabled && !event.cancelled && covered >= dragThreshold && Reachable(revealed)) {
        SmoothChangePage(revealed);
    } else {
        Slide([] {});
    }
}

void UIPages::RestCurrentPage() {
    if (!CurrTabContent() || smoothMoving_) return;
    CurrentPage().SetAnchoredPosition({});
    CurrTabContent()->Show(true);
    PlayCursorAnim(CurrTabItem()->GetNode());
}

// It goes right beside the current page, however many lie between them.
void UIPages::PlaceNeighbor(int index) {
    // The current page must be in the list even when no neighbour is reachable, since Slide and
    // OnDrag move only what is listed.
    if (visibleTabContents_.empty()) visibleTabContents_.push_back(CurrTabContent());
    if (!Reachable(index)) return;
    const Handle<UITabContent> page = TabItem(index).tabContent;
    // Drag events call this repeatedly, and a page already placed must keep the position it was
    // dragged to.
    if (std::ranges::count(visibleTabContents_, page) > 0) return;

    const float side = index < CurrTabIndex() ? -1 : 1;
    page->GetNode().SetAnchoredPosition(CurrentPage().AnchoredPosition() + Vec2{side * CurrentPage().Size().x, 0});
    visibleTabContents_.push_back(page);
    page->Show(true);
}

void UIPages::SmoothChangePage(int index) {
    // Must precede the change of selection, because it measures from the page that is still
    // current.
    PlaceNeighbor(index);
    UITabItem& tabItem = TabItem(index);
    // Set before the selection moves, so that a focus request from an onTabSelected listener is
    // ignored.
    smoothMoving_ = true;
    SetFocusTab(&tabItem);
    Slide([this] { onPageChanged(*CurrTabItem()); });
    PlayCursorAnim(tabItem.GetNode());
    onPageWillChange(tabItem);
}

// Moves all visible pages together until the current one is at rest.
void UIPages::Slide(std::function<void()> then) {
    smoothMoving_ = true;
    // The selection has already moved when a page is turned, so this is the new page's offset:
    // from 1000 it goes to 0, and the old page from 0 to -1000.
    const Vec2 offset = CurrentPage().AnchoredPosition();
    const Sequence slide(*this);
    for (const Handle<UITabContent>& page : visibleTabContents_) {
        Node& node = page->GetNode();
        slide.Join(TweenMove(node, node.AnchoredPosition() - offset, scrollDuration, Space::Anchored));
    }
    slide.SetUnscaled(ignoreTimescale).OnComplete([this, then = std::move(then)] {
        HideOtherPages();
        // Cleared before the callback, so that an onPageChanged listener can start the next turn.
        smoothMoving_ = false;
        then();
    });
}

void UIPages::HideOtherPages() {
    for (const Handle<UITabContent>& page : std::exchange(visibleTabContents_, {})) {
        if (page) page->Show(page == CurrTabContent());
    }
}

}  // namespace pelora
