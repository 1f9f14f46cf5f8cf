#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pelora {

/// One copy of an item template, which shows different items of a `VirtualList` in turn.
class ViewHolder {
public:
    virtual ~ViewHolder() = default;

    /// Once, when `root` has been built: the place to look up the components in it.
    virtual void CollectViews() {}

    Handle<Node> root;
    int itemIndex = -1;

private:
    friend class VirtualList;
    std::string templateName_;
};

/// Where `VirtualList::ScrollTo` brings an item: a point of the item meets a point of the viewport, each a fraction
/// from the top or left. {0.5, 0.5} centres it. The list never scrolls past its ends for it.
struct ItemPlacement {
    float viewportOffset = 0;
    float itemPivot = 0;
};

/// A scroll view over any number of items, of which only those in sight have nodes. It runs downwards, or to the
/// right when it is not `vertical`, and it sizes and anchors the content and the items itself.
///
/// Either subscribe to `onBind`, or derive and override what the items are. Binding may resize a holder's root, at
/// once or later, and the list makes room. Binding may also change the number of items.
class VirtualList : public ScrollView {
public:
    enum class Position { Reset, Keep };

    /// Is told how far a timed scroll has come, from 0 to 1, in every frame of it. Answering false ends the scroll.
    using ScrollProgress = std::function<bool(float)>;

    /// True from the list's first frame on. An override of `OnFirstFrame` calls this class's first.
    bool Initialized() const { return initialized_; }

    int ItemCount() const { return static_cast<int>(sizes_.size()); }
    float ItemSize(int index) const { return sizes_.at(index).Current(); }

    /// Replaces all items and binds those in sight.
    void ResetItems(int count, Position position = Position::Reset);
    /// Adds items at the end, disturbing neither the others nor a glide.
    void AppendItems(int count);

    /// The holders in sight, in the order of their items.
    int VisibleCount() const { return static_cast<int>(visible_.size()); }
    ViewHolder& VisibleHolder(int position) const { return *visible_.at(position); }
    /// None for an item that is out of sight.
    ViewHolder* HolderOf(int index) const;

    void ScrollTo(int index, ItemPlacement placement = {});
    /// Eases out, in unscaled time. Another scroll, a reset or the player's hand ends it.
    void SmoothScrollTo(int index, float seconds, ItemPlacement placement = {}, ScrollProgress onProgress = {});
    bool SmoothScrolling() const { return flight_ != nullptr; }

    void OnFirstFrame() override;
    void OnLateUpdate() override;

    Template itemTemplate;
    /// The length of an item along the list; with 0, that of its template.
    float itemSize = 0;
    float spacing = 0;
    Padding padding;

    Event<ViewHolder&> onBind;
    /// An item has come into sight, already bound, or has left it.
    Event<ViewHolder&, bool> onVisibilityChanged;

protected:
    /// Holders are recycled among the items whose templates have the same name.
    virtual const Template& TemplateOf(int /*index*/) const { return itemTemplate; }
    /// The length that an item has unless binding changes it.
    virtual float SizeOf(int index);
    /// An empty holder; the list gives it its root.
    virtual std::unique_ptr<ViewHolder> CreateViewsHolder(int /*index*/) { return std::make_unique<ViewHolder>(); }
    /// Shows the holder's item in it. `onBind` follows.
    virtual void UpdateViewsHolder(ViewHolder& /*holder*/) {}
    /// From 0 at the first item to 1 at the last, after the holders have been brought up to date.
    virtual void OnScrollPositionChanged(double /*normalizedPosition*/) {}

    void OnScrolled() override;
    void OnPlayerTookOver() override { flight_.reset(); }

private:
    struct Length {
        float declared = 0;
        std::optional<float> measured;

        float Current() const { return measured.value_or(declared); }
    };

    struct Flight {
        int index;
        ItemPlacement placement;
        float from;
        float seconds;
        ScrollProgress onProgress;
        float elapsed = 0;
    };

    Axis Direction() const { return vertical ? kAxisY : kAxisX; }
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float OffsetOf(int index, ItemPlacement placement) const;
    void Fly(float seconds);

    void Resize(int count);
    void Restack();
    void Place(const ViewHolder& holder) const;
    bool AdoptSize(const ViewHolder& holder);

    void Refresh();
    bool RefreshOne();
    void Show(int index);
    void Recycle(ViewHolder& holder);
    ViewHolder& SpareHolder(int index);

    std::vector<Length> sizes_;
    /// Where each item starts, from the start of the content.
    std::vector<float> starts_;
    std::vector<std::unique_ptr<ViewHolder>> holders_;
    std::deque<ViewHolder*> visible_;
    std::vector<ViewHolder*> spare_;
    std::map<std::string, float> templateSizes_;
    std::shared_ptr<Flight> flight_;
    bool initialized_ = false;
    bool refreshing_ = false;
    bool rebindAll_ = false;
};

}  // namespace pelora
