#pragma once

#include "engine/text/label.h"
#include "screens/popup.h"

namespace pelora {

/// Sums up a run that was given up, and leads back to the main screen.
class GameOverPopup : public Popup {
public:
    static constexpr char kName[] = "GameOverPopup";

    static GameOverPopup& Show() { return BasePopup::Show<GameOverPopup>(kName, PopupShowMethod::NO_QUEUE); }

    void OnShow() override;
    void OnHide() override;

    Handle<Label> matchesMadeText;
    Handle<Label> stageText;
};

}  // namespace pelora
