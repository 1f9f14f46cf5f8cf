#pragma once

#include <string>
#include <string_view>

#include "ui/tabs/ui_pages.h"
#include "ui/theme/placed.h"

namespace pelora::theme {

/// The lowest part of each page of a pager lies behind its bar.
inline constexpr float kPagerBarHeight = 220;

struct PagePieces {
    /// Its button is named after the page: "shopTabBtn" for "ShopTab".
    Handle<UITabItem> tab;
};

/// Covers its parent with pages that are swiped, and has a bar of tabs along the bottom.
Placed<UIPages> Pager(Node& parent);

/// Adds a page on the right, and its tab. Returns the page, which covers the pager.
Placed<Node, PagePieces> PagerPage(UIPages& pager, std::string name, std::string caption, std::string_view icon);

/// A row of tabs on top of a well that holds their pages. It covers its parent until it is given a size.
Placed<UITab> TabbedWell(Node& parent);

/// Adds a page and its tab. Returns the page, which covers the well.
Placed<Node, PagePieces> WellPage(UITab& tabs, std::string name, std::string caption, std::string_view icon = {});

/// A `ScrollArea` for a page: it lets swipes across its direction through to the pager.
Placed<ScrollRectExt> PageScrollArea(Node& parent, float spacing = 20, Axis direction = kAxisY);

}  // namespace pelora::theme
