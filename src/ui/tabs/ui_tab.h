#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/screens/progress_indicator.h"
#include "engine/ui/button.h"
#include "ui/switches/ui_switcher.h"

namespace pelora {

/// The page of a tab. Its node's name is the name of the tab.
class UITabContent : public Component {
public:
    void Show(bool show) { GetNode().SetActive(show); }
};

/// One tab of a tab bar. While it is selected its button is not interactable, its switcher is on and its indicator
/// at 1.
class UITabItem : public Component {
public:
    /// The name of its page; empty when it has none.
    std::string Name() const { return tabContent ? tabContent->GetNode().Name() : std::string(); }

    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

    /// A click that works whatever state the button is in.
    void InvokeClick() { OnClick(); }

    void OnFirstFrame() override { button->onClick.Add(this, &UITabItem::OnClick); }
    virtual void OnClick() { onClick(*this); }
    virtual void OnSelectionChanged(bool /*selected*/) {}

    Handle<Button> button;
    /// These three may be left out.
    Handle<UITabContent> tabContent;
    Handle<ProgressIndicator> progressor;
    Handle<UISwitcher> switcher;

    Event<UITabItem&> onClick;

private:
    bool selected_ = false;
};

/// A tab bar: selecting a tab shows its page, hides the last one, and glides a cursor over to it.
class UITab : public Component {
public:
    /// The active items below `labelContainer`, collected on first use.
    const std::vector<Handle<UITabItem>>& TabItems();
    /// Null when no tab has that name.
    UITabItem* TabItem(std::string_view name);
    /// Throws for an index out of range.
    UITabItem& TabItem(int index) { return *TabItems().at(index); }

    /// Empty, and -1, until a tab is selected.
    Handle<UITabItem> CurrTabItem() const { return currTabItem_; }
    Handle<UITabContent> CurrTabContent() const { return currTabItem_ ? currTabItem_->tabContent : nullptr; }
    int CurrTabIndex() const { return currTabIndex_; }

    virtual void FocusTab(UITabItem* tabItem) { SetFocusTab(tabItem); }
    void FocusTab(std::string_view name) { FocusTab(TabItem(name)); }
    /// Ignores an index out of range.
    void FocusTab(int index);
    /// Throws without an item.
    virtual void SetFocusTab(UITabItem* tabItem);

    virtual void AddTab(UITabItem& tabItem, UITabContent& tabContent);
    /// Collects the items again, after some were added, removed or hidden.
    virtual void UpdateListTab();

    void PlayCursorAnim(Node& target);

    void OnCreate() override { BindItems(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Selected in the first frame, unless code has selected one before.
    int defaultIndex = 0;
    Handle<Node> labelContainer;
    Handle<Node> contentContainer;
    /// Optional. It takes the size and place of the selected item's node.
    Handle<Node> cursor;
    float scrollDuration = 0.5f;

    Event<UITabItem&> onTabSelected;

protected:
    int TabCount() { return static_cast<int>(TabItems().size()); }
    /// -1 for an item of another bar, or none.
    int IndexOf(const UITabItem* tabItem);
    /// Moves the selection, and leaves the pages as they are.
    void Select(UITabItem& tabItem);

private:
    void BindItems();
    void Bind(UITabItem& tabItem);
    void OnItemClicked(UITabItem& tabItem) { FocusTab(&tabItem); }

    std::vector<Handle<UITabItem>> tabItems_;
    Handle<UITabItem> currTabItem_;
    int currTabIndex_ = -1;

    Handle<Node> cursorTarget_;
    float cursorAnimDt_ = 0;
    Vec2 cursorSize_{};
    Vec2 cursorPosition_{};
};

}  // namespace pelora
