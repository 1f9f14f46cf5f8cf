#pragma once

#include <functional>

#include "screens/popup.h"
#include "ui/progress/ui_progress.h"

namespace pelora {

/// Covers the screen while its bar fills, for as long as the stat `LoadingDuration` says.
class LoadingPopup : public Popup {
public:
    static constexpr char kName[] = "LoadingPopup";

    static Handle<LoadingPopup> Ins();

    /// The action runs as the popup starts to hide. It is dropped when one is showing already, and when the duration is
    /// not above 0, for then nothing opens.
    static Handle<LoadingPopup> Show(std::function<void()> onWillHide);

    /// Shows the popup, and behind it changes to the board.
    static void EnterRun();

    void OnShow() override;
    void OnWillHide() override;
    void OnHide() override;

    Handle<UIProgressBar> uIProgressBar;

private:
    std::function<void()> onWillHide_;
};

}  // namespace pelora
