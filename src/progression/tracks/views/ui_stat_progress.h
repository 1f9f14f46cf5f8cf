#pragma once

#include "progression/ladder_row.h"
#include "progression/tracks/stat_progress_group.h"
#include "ui/rewards/ui_unlock_content.h"

namespace pelora {

/// One step of a track, with its two rewards and what it unlocks. All its parts may be left out.
class UIStatProgress : public LadderRow {
public:
    const ProgressDetail* Detail() const { return detail_; }
    int RequireValue() const { return detail_->requireValue; }

    void SetData(const StatProgressGroup& group, const ProgressDetail& step);
    virtual void UpdateUI();
    virtual void SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents);

    void DoClaimReward() { Claim(false); }
    void DoClaimPremiumReward() { Claim(true); }

    void OnFirstFrame() override;

    Handle<Label> nameText;
    Handle<Label> requireValueText;
    Handle<UIUnlockContents> unlockContents;

private:
    /// The track's buffered stat, or else its own.
    int TrackValue() const;
    void UpdateUIPassive();
    void UpdateUIActive();
    void UpdateUIUncheck(bool paid, bool passed);
    void Claim(bool premium);

    const StatProgressGroup* group_ = nullptr;
    const ProgressDetail* detail_ = nullptr;
};

}  // namespace pelora
