#pragma once

#include "board/sound_manager.h"
#include "ui/collect/anim_config.h"

namespace pelora {

/// The game's coin flight: the coins burst out, wait there for as long as their counter is hidden, and clink into it.
class AnimCustomConfig : public AnimExploseConfig {
public:
    void FlyToTarget(Node& unit, float duration) override { FlyWhenSeen(unit, duration); }

protected:
    void OnArrived(Node& unit) override {
        PlaySfx(SFXDefine::kCoinImpact);
        AnimExploseConfig::OnArrived(unit);
    }

private:
    static constexpr double kCounterAppearSeconds = 0.1;

    Task<> FlyWhenSeen(Node& unit, float duration) {
        const auto counterSeen = [this] { return !target || target->ActiveInHierarchy(); };
        if (!counterSeen()) {
            co_await Until(counterSeen);
            co_await Seconds(kCounterAppearSeconds);
        }
        AnimExploseConfig::FlyToTarget(unit, duration);
    }
};

}  // namespace pelora
