/*
 * Puts up an error popup when the connection is lost and takes it down when it returns, with the
 * popup's one instance as the shared state.
 */
#include "screens/flow/no_internet_popup.h"

#include "board/sound_manager.h"
#include "board/state/game_defines.h"
#include "foundation/net/internet_connection_watcher.h"
#include "screens/instance_of.h"

namespace pelora {

void NoInternetPopup::Show() {
    auto& ins = InstanceOf<NoInternetPopup>();
    // The handle is kept from the moment of queueing, so a repeated loss does not queue a second
    // popup.
    if (!ins) ins = BasePopup::Show<NoInternetPopup>(kName, PopupShowMethod::QUEUE);
}

void NoInternetPopup::Dismiss() {
    // The instance is cleared before the hiding starts, so a new loss in the meantime can queue a
    // fresh popup.
    if (const auto popup = std::exchange(InstanceOf<NoInternetPopup>(), nullptr)) popup->Hide();
}

void NoInternetPopup::CheckInternet() {
    if (InternetConnectionWatcher::Ins().HaveInternet()) Hide();
}

void NoInternetPopup::OnShow() {
    Popup::OnShow();
    PlaySfx(SFXDefine::kShowError);
}

void InternetHandler::OnCreate() {
    InternetConnectionWatcher::OnNoConnection().Add(this, &InternetHandler::OnLostConnection);
    InternetConnectionWatcher::OnHaveConnection().Add(this, &InternetHandler::OnHaveConnection);
}

void InternetHandler::OnFirstFrame() {
    // The connection may have been lost during the boot, when nobody was listening.
    if (!InternetConnectionWatcher::Ins().HaveInternet()) OnLostConnection();
}

}  // namespace pelora
