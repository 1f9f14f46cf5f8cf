/*
 * Draws the points of the current level as a bar, with lines, a cursor and the next reward.
 * OnFirstFrame finds the track, sets lastValue_ and bufferStat_, and subscribes to the track's
 * stats; later changes reach UpdateProgress through OnNotify. A new level goes through TurnLevel,
 * whose delayed call swaps the range, while the same level only redraws the points. The private
 * methods use progressGroup_ unchecked, so they may run only once a track has been found.
 */
#include "progression/tracks/views/ui_user_progressor.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "foundation/helpers/list_ext.h"
#include "foundation/helpers/string_ext.h"
#include "progression/group_scopes.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

int Stat(int statId) {
    return UserData::Stat(statId).AsInt();
}

bool IsActive(const StatProgressGroupDetail& track) {
    return track.type == StatProgressType::Active;
}

}  // namespace

// An active track's stat holds points: if levels 1 and 2 require 100 and 250 points, 120 points
// give level 1.
int UIUserProgressor::LevelOf(const StatProgressGroupDetail& track) {
    const int value = Stat(track.statId);
    return IsActive(track) ? FieldOf(track.FindByRequireValue(value), &ProgressDetail::statValue) : value;
}

int UIUserProgressor::Points() const {
    return Stat(IsActive(*progressGroup_) ? progressGroup_->statId : progressGroup_->progressId);
}

int UIUserProgressor::BufferedPoints() const {
    return UsesBuffer() ? Stat(bufferStat_) : Points();
}

Range UIUserProgressor::CurrentRange() const {
    const std::vector<ProgressDetail>& steps = progressGroup_->progresses;
    if (!steps.empty() && lastValue_ < steps.front().statValue) return Range::By(0, steps.front().requireValue);
    // The last level spans no points, and is to show as full.
    const Range range = progressGroup_->GetRange(lastValue_);
    return range.Length() > 0 ? range : Range::By(0, range.max);
}

std::vector<const ProgressDetail*> UIUserProgressor::Milestones() const {
    return progressGroup_->FindLinkedProgresses(lastValue_).value_or(std::vector<const ProgressDetail*>());
}

void UIUserProgressor::OnFirstFrame() {
    progressGroup_ = stat == kNoId ? nullptr : StatProgressAsset::Ins().FindGroupByStat(stat);
    if (!progressGroup_) return;
    // The level and the buffer stat are set before ShowRange, which depends on both.
    lastValue_ = LevelOf(*progressGroup_);
    bufferStat_ = IsActive(*progressGroup_) ? progressGroup_->bufferedStatId : progressGroup_->bufferedProgressId;
    ShowRange();
    if (!autoUpdate) UpdateProgress();
    UserData::Ins().Subscribe(*this, {IdScope(progressGroup_->statId), IdScope(progressGroup_->progressId)});
}

void UIUserProgressor::OnNotify(IObservable&, const Scopes&) {
    if (autoUpdate) UpdateProgress();
}

void UIUserProgressor::UpdateProgress() {
    if (!progressGroup_) return;
    if (const int level = LevelOf(*progressGroup_); level != lastValue_) {
        TurnLevel(level);
    } else if (!turning_) {
        // During a turn the bar still has the old range, so the points wait for the delayed call
        // to show them.
        ShowPoints();
    }
    UpdateReward();
}

void UIUserProgressor::TurnLevel(int level) {
    // The exchange stores the new level and returns the old one. From 3 to 4 the bar runs to its
    // end and starts again at 0; from 4 to 3 it runs to 0 and starts again at its end.
    const bool rose = level > std::exchange(lastValue_, level);
    if (progressor) progressor->SetProgress(rose ? 1 : 0);
    turning_ = true;
    // A second change during a turn drops the first call, so one call is pending and it shows the
    // latest level.
    turn_.Kill();
    turn_ = DelayedCall(*this, progressor ? progressor->duration : 0, [this, rose] {
        turning_ = false;
        ShowRange();
        if (progressor) progressor->SetProgressInstantly(rose ? 0 : 1);
        SetTargetText(std::to_string(lastValue_));
        ShowPoints();
    });
}

void UIUserProgressor::ShowRange() const {
    const Range range = CurrentRange();
    if (progressor) progressor->SetRange(range.min, range.max);
    if (UsesBuffer()) bufferProgressor->SetRange(range.min, range.max);
}

void UIUserProgressor::ShowPoints() const {
    if (progressor) progressor->SetValue(static_cast<float>(Points()));
    if (UsesBuffer()) bufferProgressor->SetValue(static_cast<float>(Stat(bufferStat_)));
    if (lineContainer) UpdateLines();
}

void UIUserProgressor::UpdateLines() const {
    const Axis axis = targetImage && targetImage->fillMethod == FillMethod::Vertical ? kAxisY : kAxisX;
    const auto pointAt = [&](float fraction) {
        Vec2 point{};
        point[axis] = lineContainer->LocalRect().At(Vec2(fraction))[axis];
        return point;
    };

    const std::vector<const ProgressDetail*> milestones = Milestones();
    const int count = static_cast<int>(milestones.size());
    // Lines are reused between levels, and the previous level may have needed more of them.
    for (Node* line : lineContainer->Children()) line->SetActive(false);
    // The first milestone is where the bar starts, and gets no line.
    for (int i = 1; i < count; ++i) {
        // Line i is child i - 1, so one copy per pass is enough. The container needs a first child
        // to copy.
        if (lineContainer->ChildCount() < i) Duplicate(lineContainer->Child(0), &*lineContainer);
        Node& line = lineContainer->Child(i - 1);
        line.SetActive(true);
        // Lines are spread evenly by index, not by points: four milestones put them at 1/4, 2/4
        // and 3/4.
        line.SetLocalPosition(pointAt(static_cast<float>(i) / count));
    }

    // With milestones at 0, 50, 80 and 120 points and 60 buffered points, next is 2 and the cursor
    // goes to 2/4. With none ahead it goes to the end; when even the first is ahead it stays where
    // it is.
    const int next =
        ListExt::IndexOf(milestones, [&](const ProgressDetail* step) { return step->requireValue > BufferedPoints(); });
    const float fraction = next < 0 ? 1 : static_cast<float>(next) / count;
    if (cursor && next != 0) cursor->SetPosition(lineContainer->LocalToWorld(pointAt(fraction)));
}

void UIUserProgressor::UpdateReward() const {
    if (!rewards) return;
    const StatProgressGroupDetail& track = *progressGroup_;
    const auto isAhead = [&](const ProgressDetail* step) {
        if (IsActive(track)) return step->requireValue > Points();
        return track.accumulatable ? step->requireValue > BufferedPoints() : step->statValue > lastValue_;
    };
    const std::vector<const ProgressDetail*> steps =
        !IsActive(track) && track.linkedProgress
            ? Milestones()
            : ListExt::Map(track.progresses, [](const ProgressDetail& step) { return &step; });
    // The first match counts as next, so the steps have to be in ascending order. When none is
    // ahead, the reward shown last stays.
    if (const ProgressDetail* next = ListExt::Find(steps, isAhead)) rewards->SetData(next->reward);
}

void UIUserProgressor::SetTargetText(const std::string& text) const {
    SetPartText(target, StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix));
}

}  // namespace pelora
