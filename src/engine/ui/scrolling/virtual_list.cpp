/*
 * Lays items out along one axis by arithmetic and binds holders only to those in the viewport.
 * Resize and Restack turn the lengths in `sizes_` into `starts_`, and Refresh compares these with
 * the scroll offset, recycling or showing one holder at a time until nothing is left to change.
 * Binding may alter a holder's length; AdoptSize then records it and restacks, and the next step
 * sees the new layout. `sizes_` and `starts_` must have the same count, so a change to the one
 * needs a Restack.
 */
#include "engine/ui/scrolling/virtual_list.h"

#include <utility>

namespace pelora {

void VirtualList::ResetItems(int count, Position position) {
    flight_.reset();
    rebindAll_ = true;
    if (position == Position::Reset) sizes_.clear();
    // With Keep, measured lengths stay in force and only the declared ones are asked for again;
    // after a Reset the list is empty and this does nothing.
    for (int index = 0; index < std::min(count, ItemCount()); ++index) sizes_[index].declared = SizeOf(index);
    Resize(count);

    if (position == Position::Reset) StopMovement();
    SetOffset(position == Position::Reset ? 0 : std::min(Offset(), MaxOffset()));
    Refresh();
}

void VirtualList::AppendItems(int count) {
    if (count <= 0) return;
    Resize(ItemCount() + count);
    Refresh();
}

ViewHolder* VirtualList::HolderOf(int index) const {
    const auto found = std::ranges::find(visible_, index, &ViewHolder::itemIndex);
    return found == visible_.end() ? nullptr : *found;
}

void VirtualList::ScrollTo(int index, ItemPlacement placement) {
    flight_.reset();
    StopMovement();
    Layout::Flush();
    // The items that come into sight may turn out to have other sizes, which moves the aim.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SetOffset(OffsetOf(index, placement));
        Refresh();
    }
}

void VirtualList::SmoothScrollTo(int index, float seconds, ItemPlacement placement, ScrollProgress onProgress) {
    if (seconds <= 0) {
        ScrollTo(index, placement);
        if (onProgress) onProgress(1);
        return;
    }
    StopMovement();
    flight_ = std::make_shared<Flight>(index, placement, Offset(), seconds, std::move(onProgress));
}

void VirtualList::OnFirstFrame() {
    initialized_ = true;
    Layout::Flush();
    Restack();
    Refresh();
}

void VirtualList::OnLateUpdate() {
    if (flight_) Fly(Time::UnscaledDelta());

    bool resized = false;
    // Catches holders whose root was resized after binding. This comes before the base class,
    // which reports the offset that results.
    for (const ViewHolder* holder : visible_) resized |= AdoptSize(*holder);
    if (resized) Refresh();

    ScrollView::OnLateUpdate();
}

float VirtualList::SizeOf(int index) {
    if (itemSize > 0) return itemSize;
    const std::string& name = TemplateOf(index).name;
    // Building a holder records its template's length in `templateSizes_`, and the holder stays in
    // `spare_` for Show to use.
    if (!templateSizes_.contains(name)) SpareHolder(index);
    return templateSizes_.at(name);
}

void VirtualList::OnScrolled() {
    Refresh();
    OnScrollPositionChanged(MaxOffset() > 0 ? Offset() / MaxOffset() : 0);
}

float VirtualList::Offset() const {
    return vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void VirtualList::SetOffset(float offset) {
    content->SetAnchoredPosition(vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

float VirtualList::MaxOffset() const {
    return std::max(0.0f, (content->Size() - Viewport().Size())[Direction()]);
}

float VirtualList::OffsetOf(int index, ItemPlacement placement) const {
    if (sizes_.empty()) return 0;
    index = std::clamp(index, 0, ItemCount() - 1);
    // An item of 100 starting at 500, centred in a viewport of 400, gives 550 - 200 = 350.
    const float point = starts_[index] + ItemSize(index) * placement.itemPivot;
    return std::clamp(point - Viewport().Size()[Direction()] * placement.viewportOffset, 0.0f, MaxOffset());
}

void VirtualList::Fly(float seconds) {
    // Held here, because the progress callback may start another.
    const std::shared_ptr<Flight> flight = flight_;
    flight->elapsed += seconds;
    const float progress = Clamp01(flight->elapsed / flight->seconds);
    if (progress < 1) {
        // The aim is worked out afresh in each frame, because item lengths may change on the way.
        // Half the time covers about 71% of the way, the sine of 45 degrees.
        SetOffset(Lerp(flight->from, OffsetOf(flight->index, flight->placement), std::sin(progress * kPi / 2)));
    } else {
        ScrollTo(flight->index, flight->placement);
    }
    // ScrollTo has already cleared `flight_` at the end of a scroll, and the callback may have set
    // a new one, which a false answer must not cancel.
    if (flight->onProgress && !flight->onProgress(progress) && flight_ == flight) flight_.reset();
}

void VirtualList::Resize(int count) {
    if (count < ItemCount()) sizes_.resize(std::max(count, 0));
    while (ItemCount() < count) sizes_.push_back({SizeOf(ItemCount())});
    Restack();
}

void VirtualList::Restack() {
    const Axis axis = Direction();
    starts_.clear();
    float length = 0;
    // Two items of 100 with a spacing of 5 and a padding of 10 at either end start at 10 and 115,
    // and the content is 225 long.
    for (const Length& size : sizes_) {
        if (!starts_.empty()) length += spacing;
        starts_.push_back(padding.Leading(axis) + length);
        length += size.Current();
    }
    length += padding.Total(axis);

    content->SetAnchors(vertical ? Vec2{0, 1} : Vec2{0, 0}, vertical ? Vec2{1, 1} : Vec2{0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta(vertical ? Vec2{0, length} : Vec2{length, 0});
    // During a reset the visible holders still carry old indexes, which may lie beyond the end of
    // `starts_`.
    if (rebindAll_) return;
    for (const ViewHolder* holder : visible_) Place(*holder);
}

void VirtualList::Place(const ViewHolder& holder) const {
    Node& root = *holder.root;
    const float start = starts_[holder.itemIndex];
    const float size = root.SizeDelta()[Direction()];
    const Vec2 pivot = root.Pivot();
    root.SetAnchoredPosition(vertical ? Vec2{Lerp(padding.left, -padding.right, pivot.x), -start - size * (1 - pivot.y)}
                                      : Vec2{start + size * pivot.x, Lerp(padding.bottom, -padding.top, pivot.y)});
}

bool VirtualList::AdoptSize(const ViewHolder& holder) {
    const int index = holder.itemIndex;
    const float size = holder.root->SizeDelta()[Direction()];
    const float growth = size - ItemSize(index);
    if (growth == 0) return false;

    // An item that starts out of sight grows away from the player, so that nothing in sight jumps.
    if (starts_[index] < Offset()) SetOffset(Offset() + growth);
    sizes_[index].measured = size;
    Restack();
    return true;
}

// One holder at a time, looking afresh each time, because what a holder's handlers do may change the list.
void VirtualList::Refresh() {
    // A handler that calls back into the list lands here and returns; the loop already running
    // picks up its changes with the next step.
    if (std::exchange(refreshing_, true)) return;
    Guarded([&] {
        while (Alive() && RefreshOne()) continue;
    });
    refreshing_ = false;
}

bool VirtualList::RefreshOne() {
    if (visible_.empty()) rebindAll_ = false;

    const float top = Offset();
    const float bottom = top + Viewport().Size()[Direction()];
    // Items of 100 without spacing, an offset of 150 and a viewport of 200 give `first` 1 and
    // `end` 4, so items 1 to 3 are in sight.
    int first = std::max(0, static_cast<int>(std::ranges::upper_bound(starts_, top) - starts_.begin()) - 1);
    if (first < ItemCount() && starts_[first] + ItemSize(first) <= top) ++first;
    const int end = static_cast<int>(std::ranges::lower_bound(starts_, bottom) - starts_.begin());

    // `visible_` stays one unbroken run of items, because holders leave and join only at its ends.
    if (visible_.empty()) {
        if (first >= end) return false;
        Show(first);
    } else if (rebindAll_ || visible_.back()->itemIndex >= end) {
        // Going from back to front leaves the first item's holder last in `spare_`, where
        // SpareHolder looks first.
        Recycle(*visible_.back());
    } else if (visible_.front()->itemIndex < first) {
        Recycle(*visible_.front());
    } else if (visible_.front()->itemIndex > first) {
        Show(visible_.front()->itemIndex - 1);
    } else if (visible_.back()->itemIndex + 1 < end) {
        Show(visible_.back()->itemIndex + 1);
    } else {
        return false;
    }
    return true;
}

void VirtualList::Show(int index) {
    ViewHolder& holder = SpareHolder(index);
    std::erase(spare_, &holder);
    holder.itemIndex = index;
    visible_.insert(std::ranges::lower_bound(visible_, index, {}, &ViewHolder::itemIndex), &holder);

    Node& root = *holder.root;
    Vec2 size{-padding.Total(kAxisX), -padding.Total(kAxisY)};
    size[Direction()] = sizes_[index].declared;
    root.SetAnchors(content->AnchorMin(), content->AnchorMax());
    root.SetSizeDelta(size);
    Place(holder);
    root.SetActive(true);

    Guarded([&] {
        UpdateViewsHolder(holder);
        onBind(holder);
    });
    // After a reset from within the handlers this index may no longer exist; the holder stays
    // visible until Refresh recycles it.
    if (rebindAll_ || !Alive()) return;
    if (root.Get<SizeFitter>()) Layout::Rebuild(root);
    // Even an unchanged length needs placing: the first Place used the declared length, and the
    // item may have been measured before.
    if (!AdoptSize(holder)) Place(holder);
    Guarded([&] { onVisibilityChanged(holder, true); });
}

void VirtualList::Recycle(ViewHolder& holder) {
    std::erase(visible_, &holder);
    spare_.push_back(&holder);
    holder.root->SetActive(false);
    // The index stays set, so that handlers can tell which item has left.
    Guarded([&] { onVisibilityChanged(holder, false); });
}

// Returns a holder that is still in `spare_`; Show takes it out. `holders_` owns them all, and the
// plain pointers elsewhere stay valid as it grows, because each holder is allocated on its own.
ViewHolder& VirtualList::SpareHolder(int index) {
    const Template& recipe = TemplateOf(index);
    // The latest first: after a reset, each item gets back the holder that it had.
    const auto found = std::find_if(spare_.rbegin(), spare_.rend(),
                                    [&](const ViewHolder* spare) { return spare->templateName_ == recipe.name; });
    if (found != spare_.rend()) return **found;

    ViewHolder& holder = *holders_.emplace_back(CreateViewsHolder(index));
    holder.templateName_ = recipe.name;
    holder.itemIndex = index;
    holder.root = Instantiate(recipe, *content, [](Node& root) { root.SetActive(false); });
    holder.CollectViews();
    templateSizes_.emplace(recipe.name, holder.root->Size()[Direction()]);
    spare_.push_back(&holder);
    return holder;
}

}  // namespace pelora
