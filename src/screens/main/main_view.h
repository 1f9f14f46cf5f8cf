#pragma once

#include <string_view>

#include "engine/graphics/image.h"
#include "engine/routines/task.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/bases/base_view.h"

namespace pelora {

class MainPageHandler;

/// The main screen, and the backgrounds of its pages.
class MainView : public BaseView {
public:
    static Handle<MainView> Ins();

    /// Shows the background of that page; the home page has the view's own.
    void SetTabOverlay(std::string_view tabName) const;

    void OnCreate() override;
    void OnShow() override;

    Handle<Image> ShopBG;
    Handle<Image> CollectionBG;
};

/// The buttons of the main screen.
class UIMainView : public Component {
public:
    static Handle<UIMainView> Instance();

    /// Closes all popups and turns to the shop page. Does nothing unless the main screen is showing.
    static void ShowShop();

    /// Goes back to the run in progress, or else offers a new one.
    void OnPlayBtnClick();
    void OnSettingsBtnClick() const;
    void OnDailyTaskBtnClick() const;
    void OnSpecialOfferBtnClick() const;
    void OnStarterPackBtnClick() const;
    void OnNoAdsBtnClick() const;
    void OnAddCoinBtnClick() const;

    void OnCreate() override;

    Handle<Button> settingsBtn;
    Handle<Button> playBtn;
    Handle<Button> dailyTaskBtn;
    Handle<Button> specialOfferBtn;
    Handle<Button> starterPackBtn;
    Handle<Button> noAdsBtn;
    Handle<MainPageHandler> mainPageHandler;

private:
    Routine OfferNewRun();

    Routine offering_;
};

/// The name of the map being played, on the label of the donut box. A player past the last map sees the last one's.
class UIMapNameText : public Component {
public:
    void OnEnable() override;

    Handle<Label> mapNameText;

private:
    void ShowMapName() const;
};

}  // namespace pelora
