#pragma once

#include <string>

#include "engine/text/label.h"
#include "foundation/timing/tick_interval.h"
#include "ui/bases/base_view.h"

namespace pelora {

/// The screen that the game opens on.
class SplashView : public BaseView {};

/// Counts up to three dots after a text, at the pace of the `TickInterval` on its node.
class CustomBootStatusNode : public Component {
public:
    void OnTick();
    void OnFirstFrame() override;

    Handle<Label> statusText;
    bool useDotAnim = true;
    std::string text = "Loading";

private:
    LoadingDots dots_;
};

}  // namespace pelora
