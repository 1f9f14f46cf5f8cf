#pragma once

#include "screens/popup.h"

namespace pelora {

/// Tells the player that the connection is gone. There is never more than one.
class NoInternetPopup : public Popup {
public:
    static constexpr char kName[] = "NoInternetPopup";

    static void Show();
    static void Dismiss();

    /// Hides the popup if the connection is back.
    void CheckInternet();

    void OnShow() override;
};

/// Shows that popup for as long as the device is offline.
class InternetHandler : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnLostConnection() const { NoInternetPopup::Show(); }
    void OnHaveConnection() const { NoInternetPopup::Dismiss(); }
};

}  // namespace pelora
