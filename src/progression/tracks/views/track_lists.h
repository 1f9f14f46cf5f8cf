#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scrolling/virtual_list.h"
#include "progression/tracks/views/ui_stat_progress.h"

namespace pelora {

/// What the two lists of a track share. A bar that stands still behind the cells fills up to the player's value: the
/// values of a step run from the middle of its cell to the middle of the next. While that place is far out of sight, a
/// button leads back to it. The bar, the cursor, the text and the button may be left out.
class TrackListBase : public VirtualList {
public:
    /// Scrolls to the last step that the player has reached.
    void FocusCurrent(float duration);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    /// The track, or the one that it is linked to, if any. An id that names no track throws.
    UserStatId stat = kNoId;
    Handle<Label> currentValueText;
    /// Filled horizontally or vertically; any other way throws.
    Handle<Image> fillBar;
    /// Follows the end of the fill, along the bar only.
    Handle<Node> cursor;
    Handle<Button> focusButton;

protected:
    const ProgressDetail& StepAt(int index) const { return groupDetail_->progresses.at(index); }
    /// The step's own template, or else `fallback`.
    const Template& TemplateOfStep(int index, const Template& fallback) const;
    void Bind(UIStatProgress& cell, int index) const { cell.SetData(*group_, StepAt(index)); }
    void ReadCurrentValue();
    /// Brings the bar, the cursor and the button in line with the cells in sight.
    void UpdateIndicators();

private:
    virtual UIStatProgress& CellOf(ViewHolder& holder) const = 0;
    /// The point of a cell, from its top or left, that `FocusCurrent` brings to the middle.
    virtual float FocusPivot() const = 0;

    void UpdateProgresses();
    std::vector<UIStatProgress*> VisibleCells() const;
    void UpdateFillBar(const std::vector<UIStatProgress*>& cells) const;

    const StatProgressGroupDetail* groupDetail_ = nullptr;
    const StatProgressGroup* group_ = nullptr;
    int currentValue_ = 0;
};

/// A track whose cells are recycled by template. Each step makes its entrance once in the life of the list.
class UIUserProgressorScroller : public TrackListBase {
public:
    void OnCreate() override;

    /// For the steps that name no template; with a `UIStatProgress` on its root.
    Template defaultPrefab;

protected:
    const Template& TemplateOf(int index) const override { return TemplateOfStep(index, defaultPrefab); }
    void UpdateViewsHolder(ViewHolder& holder) override { Bind(CellOf(holder), holder.itemIndex); }
    void OnScrollPositionChanged(double) override { UpdateIndicators(); }

private:
    UIStatProgress& CellOf(ViewHolder& holder) const override { return holder.root->Require<UIStatProgress>(); }
    float FocusPivot() const override { return 0.5f; }
    void OnCellViewVisibilityChanged(ViewHolder& holder, bool visible);

    std::set<int> animateds_;
};

/// An item of a `UIUserProgressorList`. It keeps one cell of each template that it has needed, and shows one of them.
class ProgressDetailViewHolder : public ViewHolder {
public:
    void CollectViews() override { container_ = root->FindChild("Container"); }

    UIStatProgress& UIProgressNode() const { return *shown_; }
    /// Shows the cell of this template, and takes its length along the axis.
    UIStatProgress& ShowCell(const Template& recipe, Axis axis);

private:
    Handle<Node> container_;
    std::map<std::string, Handle<UIStatProgress>> progressNodes_;
    Handle<UIStatProgress> shown_;
};

/// A track whose items hold their cells, in the child "Container" of an `itemTemplate`. It reads the player's value
/// again as it scrolls, and each step makes its entrance once a run.
class UIUserProgressorList : public TrackListBase {
public:
    /// For the steps that name no template; with a `UIStatProgress` on its root.
    Template statProgress;
    float focusInset = 0.5f;

protected:
    std::unique_ptr<ViewHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(ViewHolder& holder) override;
    void OnScrollPositionChanged(double normalizedPosition) override;

private:
    UIStatProgress& CellOf(ViewHolder& holder) const override;
    float FocusPivot() const override { return focusInset; }
};

}  // namespace pelora
