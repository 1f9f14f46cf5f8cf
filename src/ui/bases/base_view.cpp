/*
 * Connects a view's show and hide events to hooks, and reports the view's name each time its show
 * starts.
 */
#include "ui/bases/base_view.h"

#include "analytics/tracking_manager.h"

namespace pelora {

void BaseView::OnCreate() {
    GetView().onShowStarted.Add(this, &BaseView::OnShow);
    GetView().onHideFinished.Add(this, &BaseView::OnHide);
}

void BaseView::OnShow() {
    TrackingManager::OnEnterView(GetView().Name());
}

}  // namespace pelora
