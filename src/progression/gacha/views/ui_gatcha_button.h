#pragma once

#include "engine/ui/button.h"
#include "foundation/observer.h"
#include "ui/progress/ui_count_down_time.h"

namespace pelora {

/// The way into whichever game of chance is running. All its parts but `button` may be left out.
class UIGatchaButton : public Component, public IObserver {
public:
    void HandleClick() const;

    void OnFirstFrame() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    Handle<Button> button;
    Handle<UICountDownTime> countDownTime;
    Handle<Node> spinNode;
    Handle<Node> luckyBoxesNode;
    Event<> onSpinClick;
    /// Raised whenever there is no wheel.
    Event<> onLuckyBoxClick;
};

}  // namespace pelora
