/*
 * Lays out a track's steps as cells of a virtual list and translates the player's value into a
 * place among them. `OnFirstFrame` resolves the track, then creates the items, then scrolls; later
 * enables and scrolls refresh what is there. The end of the fill is worked out from the cells in
 * sight and carried over through world space, as the bar stands still while the cells move. The
 * two concrete lists differ in how they reuse cells, when they read the value again and how long
 * they remember which steps have made their entrance.
 */
#include "progression/tracks/views/track_lists.h"

#include <algorithm>
#include <stdexcept>

#include "progression/tracks/user_progress.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr float kFocusSeconds = 0.5f;

/// The steps that have made their entrance in any `UIUserProgressorList`.
struct ShownSteps : PerWorld<ShownSteps> {
    std::set<int> animateds;
};

Axis FillAxis(const Image& bar) {
    if (bar.fillMethod == FillMethod::Horizontal) return kAxisX;
    if (bar.fillMethod == FillMethod::Vertical) return kAxisY;
    throw std::invalid_argument(fmt::format("Fill Method {} is not supported!!", static_cast<int>(bar.fillMethod)));
}

bool FillsBackwards(const Image& bar) {
    // Coordinates grow to the right and upwards, so a fill from the right or from the top runs
    // against them.
    return bar.fillOrigin == (FillAxis(bar) == kAxisX ? FillOrigin::Right : FillOrigin::Top);
}

/// From the middle of a cell to where the fill ends, `delta` points past the cell's requirement.
Vec2 UpdateLocalPosition(const Image& bar, const UIStatProgress& cell, const UIStatProgress& next, float delta) {
    const Axis axis = FillAxis(bar);
    const float step = cell.Detail()->StepToNext();
    Vec2 offset{};
    // Leaves the end at the cell's middle, and avoids a division by zero below.
    if (step == 0) return offset;
    // Half of a step lies in this cell and the rest in the next. With a step of 10, sizes of 100
    // and 60 and a `delta` of 8, 5 falls here and 3 there: (5 * 100 + 3 * 60) / 10 = 68. A
    // negative `delta`, before the first cell, stays wholly in this one.
    const float inCell = std::min(step / 2, delta);
    const float inNext = delta - inCell;
    offset[axis] = (inCell * cell.GetNode().Size()[axis] + inNext * next.GetNode().Size()[axis]) / step;
    return FillsBackwards(bar) ? -offset : offset;
}

/// How far a point of the bar's node lies from where the fill starts.
float GetFillPos(const Image& bar, Vec2 localPoint) {
    const Rect area = bar.GetNode().LocalRect();
    return (FillsBackwards(bar) ? area.max - localPoint : localPoint - area.min)[FillAxis(bar)];
}

/// The values that these cells stand for, with half a step to spare at either end.
Range ValuesShownBy(const std::vector<UIStatProgress*>& cells) {
    const ProgressDetail& first = *cells.front()->Detail();
    float maxValue = 0;
    float maxHalfStepToNext = 0;
    for (const UIStatProgress* cell : cells) {
        if (maxValue >= static_cast<float>(cell->RequireValue())) continue;
        maxValue = static_cast<float>(cell->RequireValue()) + cell->Detail()->StepToNext();
        maxHalfStepToNext = cell->Detail()->StepToNext() / 2;
    }
    return {static_cast<float>(first.requireValue) - first.StepToNext() / 2, maxValue + maxHalfStepToNext};
}

}  // namespace

void TrackListBase::OnCreate() {
    ShowPart(focusButton, false);
    if (focusButton) focusButton->onClick.Add(*this, [this] { FocusCurrent(kFocusSeconds); });
}

void TrackListBase::OnEnable() {
    // Before the first frame there is no track to show, and `OnFirstFrame` does the work itself.
    // On later enables the value may have moved on, so it is read before the scroll and the bar
    // use it.
    if (!Initialized() || !groupDetail_) return;
    ReadCurrentValue();
    for (UIStatProgress* cell : VisibleCells()) cell->UpdateUI();
    FocusCurrent(0);
    UpdateIndicators();
}

void TrackListBase::OnFirstFrame() {
    VirtualList::OnFirstFrame();
    // Sets `groupDetail_` and sorts its steps, both of which the items made by `ResetItems` rely
    // on.
    UpdateProgresses();
    ResetItems(static_cast<int>(groupDetail_->progresses.size()));
    FocusCurrent(0);
}

void TrackListBase::UpdateProgresses() {
    if (stat == kNoId) throw std::invalid_argument("Stat == -1");
    StatProgressAsset& asset = StatProgressAsset::Ins();
    // `stat` is matched against the ids of tracks here; the stat that is read comes from the
    // track's own `statId`.
    StatProgressGroupDetail* track = FindById(asset.groups, stat);
    if (!track) throw std::invalid_argument("There is no track " + stat.ToString());
    if (track->LinkedGroup()) track = FindById(asset.groups, track->LinkedGroup()->id);

    // `UpdateFillBar` searches the cells by requirement, so the steps must ascend. The sort works
    // on the asset's own list, and steps of equal requirement keep their order.
    std::ranges::stable_sort(track->progresses, {}, &ProgressDetail::requireValue);
    groupDetail_ = track;
    group_ = UserProgress::Ins().FindGroup(track->id);
    ReadCurrentValue();
}

void TrackListBase::ReadCurrentValue() {
    if (groupDetail_) currentValue_ = UserData::Stat(groupDetail_->statId).AsInt();
}

const Template& TrackListBase::TemplateOfStep(int index, const Template& fallback) const {
    const Template* own = StepAt(index).customPrefab.Find();
    return own ? *own : fallback;
}

void TrackListBase::FocusCurrent(float duration) {
    if (!groupDetail_) return;
    const ProgressDetail* reached = groupDetail_->FindByRequireValue(currentValue_);
    // The difference of pointers is an index only because `reached` points into `progresses`; null
    // gives the first step.
    const int index = reached ? static_cast<int>(reached - groupDetail_->progresses.data()) : 0;
    SmoothScrollTo(index, duration, {.viewportOffset = 0.5f, .itemPivot = FocusPivot()});
}

std::vector<UIStatProgress*> TrackListBase::VisibleCells() const {
    std::vector<UIStatProgress*> cells;
    for (int position = 0; position < VisibleCount(); ++position) cells.push_back(&CellOf(VisibleHolder(position)));
    return cells;
}

void TrackListBase::UpdateIndicators() {
    const std::vector<UIStatProgress*> cells = VisibleCells();
    if (!fillBar || cells.empty()) return;
    const auto shown = ValuesShownBy(cells);
    const auto value = static_cast<float>(currentValue_);
    ShowPart(focusButton, !shown.InRange(value));
    ShowPart(cursor, shown.InRange(value));
    if (shown.InRange(value)) {
        UpdateFillBar(cells);
    } else {
        // With the value out of sight, the bar is empty if it lies before the cells and full if it
        // lies after them.
        fillBar->fillAmount = value < shown.min ? 0 : 1;
    }
}

void TrackListBase::UpdateFillBar(const std::vector<UIStatProgress*>& cells) const {
    // Finds the last cell whose requirement is met: with cells at 10, 20 and 30, a value of 20
    // gives the cell at 20. A value of 7 keeps the first cell, and `delta` becomes -3.
    auto at = std::ranges::upper_bound(cells, currentValue_, {}, &UIStatProgress::RequireValue);
    if (at != cells.begin()) --at;
    const UIStatProgress& cell = **at;
    const UIStatProgress& next = at + 1 != cells.end() ? *at[1] : cell;
    const float delta = static_cast<float>(currentValue_) - static_cast<float>(cell.RequireValue());
    const Vec2 end = cell.GetNode().LocalToWorld(UpdateLocalPosition(*fillBar, cell, next, delta));

    const Node& bar = fillBar->GetNode();
    const Axis axis = FillAxis(*fillBar);
    fillBar->fillAmount = Clamp01(GetFillPos(*fillBar, bar.WorldToLocal(end)) / bar.Size()[axis]);
    SetPartText(currentValueText, std::to_string(currentValue_));
    if (!cursor) return;
    Vec2 position = cursor->Position();
    position[axis] = end[axis];
    cursor->SetPosition(position);
}

void UIUserProgressorScroller::OnCreate() {
    TrackListBase::OnCreate();
    onVisibilityChanged.Add(this, &UIUserProgressorScroller::OnCellViewVisibilityChanged);
}

void UIUserProgressorScroller::OnCellViewVisibilityChanged(ViewHolder& holder, bool visible) {
    // `insert` reports true only for an id that is new to this list, so a recycled cell does not
    // repeat its entrance.
    if (visible && animateds_.insert(StepAt(holder.itemIndex).id).second) CellOf(holder).PlayShowAnimation();
}

UIStatProgress& ProgressDetailViewHolder::ShowCell(const Template& recipe, Axis axis) {
    // Cells are kept by template name, so two templates of the same name would share one cell.
    Handle<UIStatProgress>& cell = progressNodes_[recipe.name];
    if (!cell) cell = Instantiate(recipe, *container_).Require<UIStatProgress>();
    if (shown_ != cell) ShowPart(std::exchange(shown_, cell), false);
    ShowPart(cell, true);

    Vec2 size = root->Size();
    size[axis] = cell->GetNode().Size()[axis];
    root->SetSize(size);
    return *cell;
}

std::unique_ptr<ViewHolder> UIUserProgressorList::CreateViewsHolder(int) {
    return std::make_unique<ProgressDetailViewHolder>();
}

void UIUserProgressorList::UpdateViewsHolder(ViewHolder& holder) {
    const Template& recipe = TemplateOfStep(holder.itemIndex, statProgress);
    UIStatProgress& cell = static_cast<ProgressDetailViewHolder&>(holder).ShowCell(recipe, vertical ? kAxisY : kAxisX);
    // Binding comes first, as the entrance below reads the step's id from the cell.
    Bind(cell, holder.itemIndex);
    if (ShownSteps::Ins().animateds.insert(cell.Detail()->id).second) cell.PlayShowAnimation();
}

void UIUserProgressorList::OnScrollPositionChanged(double) {
    ReadCurrentValue();
    UpdateIndicators();
}

UIStatProgress& UIUserProgressorList::CellOf(ViewHolder& holder) const {
    return static_cast<ProgressDetailViewHolder&>(holder).UIProgressNode();
}

}  // namespace pelora
