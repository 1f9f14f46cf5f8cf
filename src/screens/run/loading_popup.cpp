/*
 * Runs a timed loading screen and keeps collecting switched off while it is up. Show holds the one
 * instance, OnShow starts the bar, and the end of the bar calls Hide. That leads through
 * OnWillHide, where the stored action runs, to OnHide, where collecting is allowed again.
 */
#include "screens/run/loading_popup.h"

#include "analytics/tracking_manager.h"
#include "board/state/game_defines.h"
#include "board/state/user_property.h"
#include "engine/screens/messages.h"
#include "screens/ingame/ingame_view.h"
#include "screens/instance_of.h"
#include "screens/screen_events.h"
#include "ui/collect/collecting_manager.h"

namespace pelora {

Handle<LoadingPopup> LoadingPopup::Ins() {
    return InstanceOf<LoadingPopup>();
}

Handle<LoadingPopup> LoadingPopup::Show(std::function<void()> onWillHide) {
    auto& ins = InstanceOf<LoadingPopup>();
    // With a duration of 0 and no popup showing, the handle returned is empty, so callers must
    // check it.
    if (ins || UserProperty::LoadingDuration() <= 0) return ins;
    ins = BasePopup::Show<LoadingPopup>(kName, PopupShowMethod::NO_QUEUE);
    ins->onWillHide_ = std::move(onWillHide);
    return ins;
}

void LoadingPopup::EnterRun() {
    Show([] {
        GameEvents::Send(ScreenEvents::kGoToIngame);
        IngameView::ReportLevelStart();
    });
}

void LoadingPopup::OnShow() {
    Popup::OnShow();
    CollectingManager::Ins().AllowCollect = false;
    TrackingManager::SendEvent(TrackingDefine::kGameLoading);
    uIProgressBar->SetPercent(1, UserProperty::LoadingDuration(), 0, {*this, [this] { Hide(); }});
}

void LoadingPopup::OnWillHide() {
    Popup::OnWillHide();
    if (onWillHide_) onWillHide_();
}

void LoadingPopup::OnHide() {
    Popup::OnHide();
    CollectingManager::Ins().AllowCollect = true;
    if (const auto view = IngameView::Ins()) view->SetBagOpen(false);
}

}  // namespace pelora
