#pragma once

#include "board/state/game_configs.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "screens/popup.h"

namespace pelora {

/// Says what a booster does, in the place of the top bar. The board under it stays playable.
class UseBoosterPopup : public Popup {
public:
    static constexpr char kName[] = "UseBoosterPopup";

    static Handle<UseBoosterPopup> Ins();

    /// Replaces the last booster's popup, should that still be on its way out. `showPlayerTray` is for a booster that
    /// acts on the tray.
    static UseBoosterPopup& Show(const BoosterData& booster, std::string description, bool showPlayerTray);

    /// For when the player has picked the booster's target.
    void HideTitleLayout(float duration) const;

    void OnShow() override;
    void OnHide() override;

    Handle<CanvasGroup> overlayCG;
    Handle<Image> overlayImage;
    Handle<CanvasGroup> titleLayoutCG;
    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<Image> boosterIcon;

private:
    bool showPlayerTray_ = false;
};

}  // namespace pelora
