#pragma once

#include <memory>

#include "definitions/records/ids.h"
#include "engine/core/component.h"
#include "foundation/observer.h"

namespace pelora {

enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };

/// A badge: it shows its own node while the thing that it watches has a reward waiting, and hides it otherwise, also
/// when the player does not hold that thing. It starts watching in its first frame, so its layout leaves it active.
class UINotify : public Component {
public:
    void OnFirstFrame() override;

    NotifyType notify = NotifyType::Achievement;
    // Only the id that goes with the type counts.
    AchievementGroupId achievementGroupId;
    QuestGroupId questGroupId;
    ShopId shopId;
    IAPGroupId iapGroupId;
    QuestId questId;

private:
    template <class Observer>
    void Watch(const Scopes& scopes);

    std::unique_ptr<IObserver> observer_;
};

}  // namespace pelora
