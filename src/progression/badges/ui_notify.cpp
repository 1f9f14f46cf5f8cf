/*
 * Keeps a badge's node shown or hidden according to whether a store has a reward waiting. In its
 * first frame the badge picks the observer for its type and subscribes it to that observer's
 * store, scoped to one id where the type has one. The shared observer then handles each
 * notification by asking its subclass RewardWaits, so a subclass holds nothing but the question
 * for its store.
 */
#include "progression/badges/ui_notify.h"

#include "engine/core/node.h"
#include "progression/achievements/user_achievement.h"
#include "progression/arena/user_arena.h"
#include "progression/group_scopes.h"
#include "progression/offers/user_store.h"
#include "progression/quests/user_quest.h"
#include "progression/shops/user_shop.h"

namespace pelora {
namespace {

/// Shows or hides a badge by what a store answers.
template <class WatchedStore>
class BadgeObserver : public IObserver {
public:
    using Store = WatchedStore;

    explicit BadgeObserver(UINotify& badge) : badge_(badge) {}

    void OnNotify(IObservable&, const Scopes&) override {
        // The observer is an object apart from the badge's node, so it can hear of a change while
        // the node is off and turn it on again. The handle is checked first because the badge may
        // be gone by then.
        if (badge_) badge_->GetNode().SetActive(RewardWaits(Store::Ins(), *badge_));
    }

private:
    virtual bool RewardWaits(Store& store, const UINotify& badge) const = 0;

    Handle<UINotify> badge_;
};

struct AchievementGroupObserver : BadgeObserver<UserAchievement> {
    using BadgeObserver::BadgeObserver;
    bool RewardWaits(Store& store, const UINotify& badge) const override {
        return store.HaveAchievementReward(badge.achievementGroupId);
    }
};

struct QuestGroupObserver : BadgeObserver<UserQuest> {
    using BadgeObserver::BadgeObserver;
    bool RewardWaits(Store& store, const UINotify& badge) const override {
        return store.HaveReward(badge.questGroupId) || store.HavePointReward(badge.questGroupId);
    }
};

struct BattlePassObserver : BadgeObserver<UserArena> {
    using BadgeObserver::BadgeObserver;
    // This question leaves out the final reward, so a badge on the pass does not light up for that
    // one.
    bool RewardWaits(Store& store, const UINotify&) const override { return store.HaveRewardCanClaim(); }
};

struct IAPGroupObserver : BadgeObserver<UserStore> {
    using BadgeObserver::BadgeObserver;
    bool RewardWaits(Store& store, const UINotify& badge) const override {
        return store.HaveFreePackage(badge.iapGroupId);
    }
};

struct ShopObserver : BadgeObserver<UserShop> {
    using BadgeObserver::BadgeObserver;
    bool RewardWaits(Store& store, const UINotify& badge) const override {
        // Find may have no shop to give for this id; going through FieldOf makes that count as
        // nothing waiting.
        return FieldOf(store.Find(badge.shopId), &Shop::HaveFreeItem);
    }
};

struct QuestObserver : BadgeObserver<UserQuest> {
    using BadgeObserver::BadgeObserver;
    bool RewardWaits(Store& store, const UINotify& badge) const override {
        return FieldOf(store.Find(badge.questId).get(), &Quest::AwaitsClaim);
    }
};

}  // namespace

template <class Observer>
void UINotify::Watch(const Scopes& scopes) {
    // The badge owns the observer and has to store it before subscribing, since the store is
    // handed the stored object.
    observer_ = std::make_unique<Observer>(*this);
    Observer::Store::Ins().Subscribe(*observer_, scopes);
}

void UINotify::OnFirstFrame() {
    // The type and its id are read once, here, so changing them later has no effect. A new type
    // needs a case of its own, or its badge stays as the layout left it.
    switch (notify) {
        case NotifyType::Achievement: return Watch<AchievementGroupObserver>({IdScope(achievementGroupId)});
        case NotifyType::QuestGroup: return Watch<QuestGroupObserver>({IdScope(questGroupId)});
        case NotifyType::BattlePass: return Watch<BattlePassObserver>({});
        case NotifyType::IAP: return Watch<IAPGroupObserver>({IdScope(iapGroupId)});
        case NotifyType::Shop: return Watch<ShopObserver>({IdScope(shopId)});
        case NotifyType::Quest: return Watch<QuestObserver>({IdScope(questId)});
    }
}

}  // namespace pelora
