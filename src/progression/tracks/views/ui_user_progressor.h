#pragma once

#include <string>

#include "definitions/features/stat_progress_asset.h"
#include "engine/screens/progress_indicator.h"
#include "foundation/observer.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// A small bar over the points of the level that the player has reached on a track. At a change of level it runs to
/// the end of the old range, and only then shows the new one. All its parts may be left out.
class UIUserProgressor : public Component, public IObserver {
public:
    /// The level stat of a passive track; on an active one, the level that its points reach, or 0.
    static int LevelOf(const StatProgressGroupDetail& track);

    void UpdateProgress();
    /// Between the prefix and the suffix, which are translated when they begin with "TXT_".
    void SetTargetText(const std::string& text) const;

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnFirstFrame() override;

    /// The track's own stat.
    UserStatId stat = kNoId;
    /// Is given the level at each change of level, and not before.
    Handle<Label> target;
    std::string prefix;
    std::string suffix;
    /// Without it the bar shows only the state that it starts in.
    bool autoUpdate = false;
    Handle<ProgressIndicator> progressor;
    /// Shows the track's buffered stat, over the same range.
    Handle<ProgressIndicator> bufferProgressor;
    /// Holds one line, built from a template. Copies of it mark the steps of the linked track within the level.
    Handle<Node> lineContainer;
    /// Goes to the next of those steps.
    Handle<Node> cursor;
    /// Its fill method says which way the lines are spread.
    Handle<Image> targetImage;
    /// The free reward of the next step.
    Handle<UIRewardDetail> rewards;

private:
    int Points() const;
    /// The points that the lines and the reward go by.
    int BufferedPoints() const;
    bool UsesBuffer() const { return bufferStat_ != kNoId && bufferProgressor; }
    Range CurrentRange() const;
    std::vector<const ProgressDetail*> Milestones() const;

    void TurnLevel(int level);
    void ShowRange() const;
    void ShowPoints() const;
    void UpdateLines() const;
    void UpdateReward() const;

    const StatProgressGroupDetail* progressGroup_ = nullptr;
    int lastValue_ = 0;
    int bufferStat_ = kNoId;
    /// Waits for the bar to reach the end of the old level.
    Tween turn_;
    bool turning_ = false;
};

}  // namespace pelora
