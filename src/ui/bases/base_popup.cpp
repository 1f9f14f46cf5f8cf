/*
 * Connects a popup window's four phases to hooks, and shows popups at once, through the queue, or
 * after the queue has run empty.
 */
#include "ui/bases/base_popup.h"

#include <stdexcept>

namespace pelora {

void BasePopup::OnCreate() {
    PopupWindow& window = GetWindow();
    window.onShowStarted.Add(this, &BasePopup::OnShow);
    window.onShowFinished.Add(this, &BasePopup::OnShowDone);
    window.onHideStarted.Add(this, &BasePopup::OnWillHide);
    window.onHideFinished.Add(this, &BasePopup::OnHide);
}

PopupWindow& BasePopup::Create(std::string_view kind, std::string_view name) {
    PopupWindow* popup = Popups::Ins().Create(name);
    if (!popup) throw std::invalid_argument(fmt::format("{} {} does not exist!", kind, name));
    return *popup;
}

Node& BasePopup::ShowPopup(PopupWindow& popup, PopupShowMethod method) {
    // QUEUE_EMPTY with nothing queued falls through to the plain Enqueue.
    if (method == PopupShowMethod::NO_QUEUE) {
        Popups::Ins().Show(popup);
    } else if (method == PopupShowMethod::QUEUE_EMPTY && Popups::Ins().QueueLength() > 0) {
        ShowPopupWhenQueueEmpty(popup);
    } else {
        Popups::Ins().Enqueue(popup);
    }
    return popup.GetNode();
}

void BasePopup::ShowPopupWhenQueueEmpty(PopupWindow& popup) {
    Popups::Ins().onQueueUpdated.Add(popup, [&popup] {
        Popups& popups = Popups::Ins();
        if (popups.QueueLength() > 0) return;
        // Removed before queueing, so that an update raised by Enqueue cannot run this handler
        // again and queue the popup twice.
        popups.onQueueUpdated.Remove(popup);
        popups.Enqueue(popup);
    });
}

}  // namespace pelora
