#pragma once

#include "board/gameplay_layout.h"
#include "engine/core/component.h"

namespace pelora {

/// Switches the playing field on and off with the in-game view, and dims it while a booster is explained.
/// It must be created before that view, so that a level has begun by the time the view reads its score.
class IngameShowHandler : public Component {
public:
    explicit IngameShowHandler(GameplayGroup field) : field_(std::move(field)) {}

    void OnCreate() override;

private:
    void EnableGameRelatedObjects() const;
    void DisableGameRelatedObjects() const;
    void OnUseBoosterPopupShown() const;
    void OnUseBoosterPopupHide() const;
    void OnShowPlayerTrayBG() const;

    GameplayGroup field_;
};

}  // namespace pelora
