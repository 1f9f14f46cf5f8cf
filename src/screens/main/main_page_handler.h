#pragma once

#include "ui/collect/anim_config.h"
#include "ui/tabs/ui_pages.h"

namespace pelora {

/// Keeps the main screen in step with its pages: the top bar, the background, the counter that coins fly to, and the
/// location that the player is at. The screen always comes back on its home page.
class MainPageHandler : public Component {
public:
    void OnCreate() override { originTransform_ = animConfig->target; }
    void OnEnable() override;

    Handle<UIPages> uiPage;
    /// Both optional. The shine rests while pages slide.
    Handle<Node> uIShiny;
    Handle<Node> TopBarNode;

    Handle<AnimConfig> animConfig;
    Handle<Node> shopCoinTransform;
    Handle<Node> homeCoinTransform;
    Handle<Node> collectionCoinTransform;

private:
    std::string CurrentPageName() const;
    void OnPageWillChange() const;
    void OnPageChanged() const;
    /// Only the page at rest is a location: one that a swipe merely shows beside it is not.
    void MarkLocation() const;

    Handle<Node> originTransform_;
};

}  // namespace pelora
