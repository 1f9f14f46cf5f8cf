/*
 * Builds the node trees of two kinds of tab bar, a swiped pager and a row of tabs on a well, and
 * adds pages to them. The bar comes first: adding a page puts a button below its labelContainer
 * and a page below its contentContainer, and ties the two together with a UITabItem. AddTab is not
 * called here, so a bar that has already collected its items learns of a further page through
 * UpdateListTab.
 */
#include "ui/tabs/tabs_layout.h"

#include <cctype>

#include "engine/graphics/mask.h"
#include "ui/theme/theme.h"

namespace pelora::theme {
namespace {

std::string ButtonName(std::string pageName) {
    // The cast keeps std::tolower defined for a negative char. An empty name gives just "Btn".
    if (!pageName.empty()) pageName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(pageName[0])));
    return pageName + "Btn";
}

Placed<Node, PagePieces> PageOf(UITab& tabs, Button& button, std::string name) {
    auto page = Box(*tabs.contentContainer, std::move(name));
    // Sits on the button's node, so that TabItems() finds it below labelContainer.
    auto& tab = button.GetNode().Add<UITabItem>();
    tab.button = button;
    tab.tabContent = page.Add<UITabContent>();
    return Placed<Node, PagePieces>(*page, {tab});
}

/// Shares a node's width and height evenly among its children.
Placed<Node> EvenRow(Placed<Node> box, float spacing) {
    auto& row = box.Add<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.controlWidth = row.controlHeight = row.expandWidth = row.expandHeight = true;
    return box;
}

}  // namespace

Placed<UIPages> Pager(Node& parent) {
    auto root = Box(parent, "Pager");
    auto& pager = root.Add<UIPages>();
    root.Add<HitArea>();
    pager.contentContainer = Box(root, "Contents");
    // Cuts off a neighbouring page, which is placed a full page width to the side.
    pager.contentContainer->Add<Mask>();

    Node& bar = Surface(root, "ui/bottom_bar").Named("Bar");
    bar.SetAnchors(kBottomLeft, kBottomRight);
    bar.SetOffsets({}, {0, kPagerBarHeight});
    // Has no size until UITab::OnUpdate gives it that of the selected tab.
    pager.cursor = Box(bar, "Cursor").Size(0);
    Surface(*pager.cursor, "ui/button_strawberry").Fill({10, 0, 10, 0});
    pager.labelContainer = EvenRow(Box(bar, "Labels").Fill({16, 34, 16, 8}), 0);
    return Place(pager);
}

Placed<Node, PagePieces> PagerPage(UIPages& pager, std::string name, std::string caption, std::string_view icon) {
    const auto button = PlainButton(*pager.labelContainer, ButtonName(name));
    Node& picture = Icon(*button.body, icon, 104);
    Title(*button.body, std::move(caption), 42).At(kBottom, 0, 52);

    auto& lift = button.Add<ProgressIndicator>();
    // Progress is 0 for an unselected tab and 1 for the selected one. Halfway, at 0.5, the picture
    // is at height 49 and scale 1.175.
    lift.onProgressChanged.Add(picture, [&picture](float progress) {
        picture.SetAnchoredPosition({0, Lerp(36.0f, 62.0f, progress)});
        picture.SetLocalScale(Lerp(1.0f, 1.35f, progress));
    });

    const auto page = PageOf(pager, button, std::move(name));
    page.tab->progressor = lift;
    return page;
}

Placed<UITab> TabbedWell(Node& parent) {
    constexpr float kTabHeight = 104;
    auto root = Box(parent, "Tabs");
    auto& tabs = root.Add<UITab>();
    tabs.labelContainer = EvenRow(Box(root, "Labels"), 10);
    tabs.labelContainer->SetAnchors(kTopLeft, kTopRight);
    tabs.labelContainer->SetOffsets({36, -kTabHeight}, {-36, 0});
    // Starts 100 below the top while the tabs reach down to 104, so they overlap its edge by 4.
    tabs.contentContainer = Well(root).Named("Contents").Fill({0, kTabHeight - 4, 0, 0});
    return Place(tabs);
}

Placed<Node, PagePieces> WellPage(UITab& tabs, std::string name, std::string caption, std::string_view icon) {
    Button& button = TabButton(*tabs.labelContainer, ButtonName(name), std::move(caption), icon);
    return PageOf(tabs, button, std::move(name));
}

Placed<ScrollRectExt> PageScrollArea(Node& parent, float spacing, Axis direction) {
    auto& view = Box(parent, "ScrollArea").Add<ScrollRectExt>();
    MountArea(view, spacing, direction);
    return Place(view);
}

}  // namespace pelora::theme
