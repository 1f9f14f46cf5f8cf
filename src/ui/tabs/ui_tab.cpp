/*
 * Keeps one item selected among those found below labelContainer. A click travels from the button
 * through the item's onClick to OnItemClicked and FocusTab, and ends in a change of selection that
 * updates the button, switcher and indicator of both the old and the new item. The cursor is only
 * given a target then; OnUpdate moves it frame by frame.
 */
#include "ui/tabs/ui_tab.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/helpers/list_ext.h"

namespace pelora {

void UITabItem::SetSelected(bool selected) {
    selected_ = selected;
    button->SetInteractable(!selected);
    if (switcher) switcher->SetOn(selected);
    if (progressor) progressor->SetProgress(selected ? 1 : 0);
    OnSelectionChanged(selected);
}

const std::vector<Handle<UITabItem>>& UITab::TabItems() {
    // An empty result is not kept: until items are found, each call searches again.
    if (tabItems_.empty()) {
        for (UITabItem* item : labelContainer->FindAllInChildren<UITabItem>()) tabItems_.emplace_back(item);
    }
    return tabItems_;
}

UITabItem* UITab::TabItem(std::string_view name) {
    return ListExt::Find(TabItems(), [&](const auto& item) { return item->Name() == name; }).Get();
}

int UITab::IndexOf(const UITabItem* tabItem) {
    return ListExt::IndexOf(TabItems(), [&](const auto& item) { return item.Get() == tabItem; });
}

void UITab::FocusTab(int index) {
    if (index >= 0 && index < TabCount()) FocusTab(&TabItem(index));
}

void UITab::SetFocusTab(UITabItem* tabItem) {
    if (!tabItem) throw std::invalid_argument("TabItem is null");
    // Selecting the current item again raises no onTabSelected.
    if (tabItem == currTabItem_.Get()) return;

    // CurrTabContent() means the old page before Select and the new one after it, so the order
    // matters.
    if (CurrTabContent()) CurrTabContent()->Show(false);
    Select(*tabItem);
    if (CurrTabContent()) CurrTabContent()->Show(true);
    onTabSelected(*tabItem);
    PlayCursorAnim(tabItem->GetNode());
}

void UITab::Select(UITabItem& tabItem) {
    if (currTabItem_) currTabItem_->SetSelected(false);
    // Set before SetSelected(true), so that OnSelectionChanged already finds the new current item.
    currTabItem_ = tabItem;
    currTabIndex_ = IndexOf(&tabItem);
    tabItem.SetSelected(true);
}

void UITab::AddTab(UITabItem& tabItem, UITabContent& tabContent) {
    tabItem.tabContent = tabContent;
    Bind(tabItem);
    // IndexOf may itself collect the list and find the item there, so it is added only if still
    // missing.
    if (IndexOf(&tabItem) < 0) tabItems_.emplace_back(tabItem);
}

void UITab::UpdateListTab() {
    tabItems_.clear();
    BindItems();
    // Becomes -1 when the selected item is no longer among those collected.
    if (currTabItem_) currTabIndex_ = IndexOf(currTabItem_.Get());
}

void UITab::BindItems() {
    // Goes through a copy, because OnSelectionChanged runs in Bind and an override could change
    // the list.
    for (const Handle<UITabItem>& item : std::vector(TabItems())) Bind(*item);
}

void UITab::Bind(UITabItem& tabItem) {
    const bool current = &tabItem == currTabItem_.Get();
    // Binding is repeated by UpdateListTab; a second subscription would handle one click twice.
    tabItem.onClick.AddUnique(this, &UITab::OnItemClicked);
    tabItem.SetSelected(current);
    if (tabItem.tabContent && !current) tabItem.tabContent->Show(false);
}

void UITab::PlayCursorAnim(Node& target) {
    if (!cursor) return;
    // A cursor that has never been on a tab has nowhere to glide from.
    cursorAnimDt_ = cursorTarget_ ? 0 : scrollDuration;
    cursorTarget_ = target;
    // Glides from wherever the cursor is now, so a change of target midway causes no jump.
    cursorSize_ = cursor->Size();
    cursorPosition_ = cursor->Position();
}

void UITab::OnFirstFrame() {
    if (!currTabItem_ && TabCount() > 0) SetFocusTab(&TabItem(defaultIndex));
}

void UITab::OnUpdate() {
    if (!cursor || !cursorTarget_) return;
    cursorAnimDt_ = std::min(cursorAnimDt_ + Time::Delta(), scrollDuration);
    // Also avoids dividing by a scrollDuration of 0. The share stays at 1 after the glide, so the
    // cursor keeps following a tab that moves or is resized.
    const float share = cursorAnimDt_ < scrollDuration ? cursorAnimDt_ / scrollDuration : 1;
    cursor->SetSize(Lerp(cursorSize_, cursorTarget_->Size(), share));
    cursor->SetPosition(Lerp(cursorPosition_, cursorTarget_->Position(), share));
}

}  // namespace pelora
