#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/graphics/canvas_group.h"
#include "engine/input/input_event.h"
#include "engine/screens/screen_element.h"
#include "engine/ui/button.h"

namespace pelora {

/// The root of a popup. Each is a fresh copy of its template, shown once and destroyed when its hide has finished.
///
/// It stays inactive, with no hook run, until its turn comes. `onShowStarted` is raised in the frame after that, so
/// whoever showed it can still hand it parameters; `onHideFinished` likewise comes only after `Hide` has returned.
class PopupWindow : public ScreenElement {
public:
    /// A popup whose show has not started yet is simply dropped, with no phases.
    void Hide(bool instant = false);

    /// Hides it by itself so many seconds after its show has finished.
    void SetAutoHide(double seconds);

    bool InTransition() const override { return arriving_ || ScreenElement::InTransition(); }
    void OnDestroy() override;

    /// The backdrop, which fades, and the panel, which scales in. Either may be left out.
    Handle<CanvasGroup> overlay;
    Handle<CanvasGroup> container;
    /// The button that closes it, if it has one. Escape presses it, as a tap would, when the popup is on top.
    Handle<Button> closeButton;

private:
    friend class Popups;

    void Arrive();
    void ArmAutoHide();
    Tween UsualShow() override;
    Tween UsualHide() override;
    void OnGone() override;

    bool arriving_ = false;
    std::optional<double> autoHideAfter_;
    Tween autoHide_;
};

/// Shows popups over everything else, the latest on top, either at once or through a queue. A queue lets one through
/// at a time: the next once the one before has gone, hidden or dropped before its show. Beside the popup queue there
/// may be queues of other names, for popups that take turns among themselves but not with the others.
class Popups : public PerWorld<Popups> {
public:
    static constexpr int kCanvasOrder = 100;

    Popups();

    /// A fresh, hidden copy of the popup template of that name; none when there is no such template.
    PopupWindow* Create(std::string_view name);

    void Show(PopupWindow& popup);
    /// Into the popup queue, or into the queue of that name.
    void Enqueue(PopupWindow& popup, std::string_view queue = {});

    /// Counts the queued popup that is showing until its hide has finished, and never one that was shown at once.
    int QueueLength(std::string_view queue = {}) const;

    /// Those on screen or about to be, the topmost last.
    std::vector<PopupWindow*> Visible() const;
    int VisibleCount() const { return static_cast<int>(visible_.size()); }
    PopupWindow* FindVisible(std::string_view name) const;

    /// Hides the visible ones, with their usual phases. The queue moves on.
    void HideAll();

    /// The canvas that popups are children of.
    Node& Layer();

    /// Raised after every change of the popup queue.
    Event<> onQueueUpdated;

private:
    friend class PopupWindow;

    void Remove(PopupWindow& popup);
    void OnKey(KeyboardKey key) const;

    Handle<Node> layer_;
    std::vector<Handle<PopupWindow>> visible_;
    /// By name; the popup queue has none.
    std::map<std::string, std::deque<Handle<PopupWindow>>, std::less<>> queues_;
};

}  // namespace pelora
