#pragma once

#include "platform/ad_presenter.h"

namespace pelora {

/// Draws the ads of the embedded service as cards in the game's own look, each marked "Ad".
class ThemedAdPresenter : public AdPresenter {
public:
    Node& Present(const AdCard& card) override;
};

}  // namespace pelora
