#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "ui/bases/base_popup.h"

namespace pelora {

/// The base of the game's popups. It has buttons that close it, and takes no more taps once it is on its way out.
/// An override of any hook calls its base.
class Popup : public BasePopup {
public:
    virtual void OnCloseButtonTap() { Hide(); }

    void OnFirstFrame() override { SetCloseButtonDatas(); }
    void OnShowDone() override;
    void OnWillHide() override;

    std::vector<Handle<Button>> listCloseButton;

private:
    void SetCloseButtonDatas();
    void CatchTouches(bool catches) const;
};

}  // namespace pelora
