#pragma once

#include <vector>

#include "foundation/audio/sound_player.h"
#include "foundation/observer.h"
#include "ui/collect/anim_config.h"
#include "ui/collect/collect_request.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/user_texts.h"

namespace pelora {

/// Takes the pending requests of one type and has them flown to a counter. It tries whenever one is announced, when it
/// is enabled and when the popup queue changes. An override of any hook calls its base.
class CollectHandler : public Component, public IObserver {
public:
    explicit CollectHandler(CollectType type) : type(type) {}

    /// Gains wait for the popup queue to run empty, unless the manager lets them through.
    static bool CanPlayCollect();

    virtual void PlayAnim();
    void DoPlay(const CollectRequest& request) { DoPlay(std::vector{request}); }
    void DoPlay(const std::vector<CollectRequest>& requests);
    void PlayCollect(const CollectRequest& request) const;

    virtual void OnAnimDone(int count, float percent);
    void HandleCollectingEnd() const { OnEnd(); }

    void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { TryPlay(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const CollectType type;
    Handle<AnimConfig> animConfig;
    /// Optional; played when a burst starts and at each arrival.
    Handle<SoundPlayer> startSfx;
    Handle<SoundPlayer> collectSfx;

    Event<> OnStart;
    /// At each arrival.
    Event<int, float> OnProcess;
    /// At each arrival from the one that completes the latest burst on.
    Event<> OnEnd;

private:
    void TryPlay();
};

/// Flies the gains of a counter's currency, and counts them up in it as they arrive. It raises no `OnProcess`.
class CollectCurrencyHandler : public CollectHandler {
public:
    CollectCurrencyHandler() : CollectHandler(CollectType::Currency) {}

    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<UICurrency> uiCurrency;
};

/// Flies the gained items of one kind.
class CollectItemHandler : public CollectHandler {
public:
    CollectItemHandler() : CollectHandler(CollectType::Item) {}

    void PlayAnim() override;

    ItemDefinitionId itemType;
};

/// Flies the keys of any chest.
class CollectChestKeyHandler : public CollectHandler {
public:
    CollectChestKeyHandler() : CollectHandler(CollectType::ChestKey) {}
};

/// Watches one stat, and makes and flies a request for each rise.
class CollectStatHandler : public CollectHandler {
public:
    CollectStatHandler() : CollectHandler(CollectType::Stat) {}

    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;
    void OnEnable() override;

    /// Optional; counts up as the units arrive. Its stat, when it has one, replaces `statId`.
    Handle<UIUserStat> uiUserStat;
    UserStatId statId = kNoId;

private:
    void OnStatChanged();
    void ShowRise(float percent) const;

    int currentValue_ = 0;
    int lastValue_ = 0;
};

}  // namespace pelora
