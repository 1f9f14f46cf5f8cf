#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/observer.h"
#include "ui/collect/collect_handlers.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/progress/ui_progress.h"

namespace pelora {

// All parts of these may be left out.

/// The level and the exp of the pass on a button. With a flight of tokens it holds a gain back until the first token
/// has landed, and then fills its bar once for each level.
class UIBattlePassButton : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Handle<Label> levelText;
    Handle<UIProgress> progress;
    Handle<Image> icon;
    /// Shown while the reward of a level waits.
    Handle<Node> highlightNode;
    /// Played with each fill.
    Handle<AudioSource> animSfx;
    Handle<CollectStatHandler> tokenCollect;

private:
    /// Whether the pass has changed in a way that no token will come for.
    bool Jumped() const;
    void CatchUp();
    void DisplayLastValue() const;
    void OnCollectProccess(int count, float percent);
    void PlayAnim();
    void DoTweenEXP(int fromEXP, int currentLevel);

    bool playingAnim_ = false;
    int lastLevel_ = -1;
    int lastEXP_ = -1;
};

/// The level of the pass, its bar, and how much it still takes.
class UIBattlePassProgress : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> levelText;
    /// A localised one gets the parameter "progress"; any other, the configured description.
    Handle<Label> requireText;
    Handle<UIProgress> progress;
};

/// The number of the season, and the time that it has left.
class UIBattlePassSeason : public Component, public IObserver {
public:
    void UpdateUI() const;

    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }
    void OnEnable() override { UpdateUI(); }
    void OnFirstFrame() override;

    /// A localised one gets the parameter "season".
    Handle<Label> seasonText;
    Handle<UICountDownTime> countDownTime;
};

}  // namespace pelora
