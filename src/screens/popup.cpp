/*
 * Routes each close button to the virtual OnCloseButtonTap, and lets the window catch touches from
 * the end of its opening until it starts to hide, if it has a canvas group.
 */
#include "screens/popup.h"

#include "engine/graphics/canvas_group.h"

namespace pelora {

void Popup::SetCloseButtonDatas() {
    for (const Handle<Button>& button : listCloseButton) button->onClick.Add(this, &Popup::OnCloseButtonTap);
}

void Popup::OnShowDone() {
    BasePopup::OnShowDone();
    CatchTouches(true);
}

void Popup::OnWillHide() {
    BasePopup::OnWillHide();
    CatchTouches(false);
}

void Popup::CatchTouches(bool catches) const {
    if (const Handle<CanvasGroup> container = GetWindow().container) container->blocksRaycasts = catches;
}

}  // namespace pelora
