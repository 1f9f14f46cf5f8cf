/*
 * Follows the pager in two steps. Before a page changes, the shine goes and the top bar and
 * background are switched; once it has changed, the coins get a new target and the location is
 * marked. OnEnable subscribes before it focuses the home tab, so that this change runs through the
 * same steps.
 */
#include "screens/main/main_page_handler.h"

#include "board/state/game_defines.h"
#include "core/core_handler.h"
#include "screens/main/main_view.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {

void MainPageHandler::OnEnable() {
    uiPage->onPageWillChange.Add(WhileEnabled(), [this](UITabItem&) { OnPageWillChange(); });
    uiPage->onPageChanged.Add(WhileEnabled(), [this](UITabItem&) { OnPageChanged(); });
    uiPage->UpdateListTab();
    if (CurrentPageName() != UITabDefine::kHome) uiPage->FocusTab(UITabDefine::kHome);
    // If the home tab is current already, no tab is focused above, so the location is marked here
    // in any case.
    MarkLocation();
}

std::string MainPageHandler::CurrentPageName() const {
    const Handle<UITabItem> tab = uiPage->CurrTabItem();
    return tab ? tab->Name() : std::string();
}

void MainPageHandler::OnPageWillChange() const {
    ShowPart(uIShiny, false);
    // Without a top bar the background is not switched either.
    if (!TopBarNode) return;
    const std::string page = CurrentPageName();
    TopBarNode->SetActive(page != UITabDefine::kShop && page != UITabDefine::kCollection);
    MainView::Ins()->SetTabOverlay(page);
}

void MainPageHandler::OnPageChanged() const {
    ShowPart(uIShiny, true);
    MarkLocation();
    const std::string page = CurrentPageName();
    // A page of another name gets the target that the config had in OnCreate.
    animConfig->target = page == UITabDefine::kShop         ? shopCoinTransform
                         : page == UITabDefine::kHome       ? homeCoinTransform
                         : page == UITabDefine::kCollection ? collectionCoinTransform
                                                            : originTransform_;
}

void MainPageHandler::MarkLocation() const {
    const Handle<UITabContent> current = uiPage->CurrTabContent();
    for (const Handle<UITabItem>& tab : uiPage->TabItems()) {
        UILocation* location = tab->tabContent ? tab->tabContent->GetNode().Get<UILocation>() : nullptr;
        // Goes through all the tabs, so that the page just left is switched off as well.
        if (location) location->SetEnabled(tab->tabContent == current);
    }
}

}  // namespace pelora
