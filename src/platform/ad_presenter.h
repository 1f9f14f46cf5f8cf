#pragma once

#include "engine/core/node.h"
#include "platform/ad_sdks.h"

namespace pelora {

/// One ad of the embedded ad service, to be drawn.
struct AdCard {
    /// The banner is as wide as the screen, and lies at its very bottom.
    static constexpr float kBannerHeight = 130;

    AdFormat format = AdFormat::Banner;
    /// Counts up, so that no two ads in a row need look the same.
    int serial = 0;

    /// For a native ad: where it lies, in layout units, and the colours that the game asks for.
    Rect area;
    Color textColor;
    Color actionColor;

    /// For a rewarded ad: how much of it has been watched, from 0 to 1, and how many seconds it lasts. Else empty.
    std::function<float()> progress;
    float seconds = 0;

    Callback<> onClick;
    Callback<> onClose;
};

/// On the node of every card that the embedded ad service has on screen: a press there is on the ad, not on the game.
class AdCardMark final : public Component {};

/// Gives the embedded ad service its look, from a layer that has one.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    /// Puts a card above the whole game. The service takes it away by destroying the node.
    virtual Node& Present(const AdCard& card) = 0;
};

}  // namespace pelora
