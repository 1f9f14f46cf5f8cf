#pragma once

#include "core/boot/boot_step.h"

namespace pelora {

/// The game's own boot step, the last one: it applies the player's settings before the first screen.
class LoadGameController : public BootStep {
public:
    std::string ToString() const override { return "Load GameController"; }

protected:
    void OnStep() override;
};

}  // namespace pelora
