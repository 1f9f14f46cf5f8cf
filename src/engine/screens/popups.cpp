/*
 * Shows popups, animates them and lines them up in named queues. Create builds a popup inactive;
 * Show or Enqueue lists it and calls Arrive, which starts the show animation from a posted
 * callback. When a popup is gone, Remove takes it off all lists and brings up the next in its
 * queue.
 */
#include "engine/screens/popups.h"

#include "engine/core/template.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/input/input.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr double kShowSeconds = 0.3;
constexpr double kHideSeconds = 0.18;
constexpr float kSmallScale = 0.7f;

}  // namespace

void PopupWindow::Hide(bool instant) {
    if (Visible()) return BeginHide(instant);
    // A popup that is not visible has no animation to play. Clearing the flag makes the callback
    // posted by Arrive do nothing, if one is still due.
    arriving_ = false;
    GetNode().SetActive(false);
    OnGone();
}

void PopupWindow::SetAutoHide(double seconds) {
    // Subscribes on the first call only; later calls just change the delay, and start it afresh if
    // the popup is already shown.
    if (!autoHideAfter_) onShowFinished.Add(this, &PopupWindow::ArmAutoHide);
    autoHideAfter_ = seconds;
    if (CurrentPhase() == Phase::Shown) ArmAutoHide();
}

void PopupWindow::ArmAutoHide() {
    autoHide_.Kill();
    autoHide_ = DelayedCall(*this, *autoHideAfter_, [this] { Hide(); });
}

// From here on it stops touches, though it is not seen until its show starts.
void PopupWindow::Arrive() {
    arriving_ = true;
    CanvasGroup& whole = GetNode().GetOrAdd<CanvasGroup>();
    whole.alpha = 0;
    World::Current().Post(whole, [this, &whole] {
        if (!std::exchange(arriving_, false)) return;
        whole.alpha = 1;
        BeginShow(false);
    });
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
}

// Overlay and container are both optional. The fades take 0.15 seconds, half as long as the growth
// from 0.7 to full size, which overshoots a little before it settles.
Tween PopupWindow::UsualShow() {
    const Sequence show(*this);
    for (const Handle<CanvasGroup>& part : {overlay, container}) {
        if (!part) continue;
        part->alpha = 0;
        show.Join(TweenFade(*part, 1, kShowSeconds / 2));
    }
    if (container) {
        container->GetNode().SetLocalScale(kSmallScale);
        show.Join(TweenScale(container->GetNode(), 1, kShowSeconds).SetEase(Ease::OutBack));
    }
    return show;
}

Tween PopupWindow::UsualHide() {
    const Sequence hide(*this);
    if (overlay) hide.Join(TweenFade(*overlay, 0, kHideSeconds));
    if (container) {
        hide.Join(TweenFade(*container, 0, kHideSeconds).SetEase(Ease::InQuad));
        hide.Join(TweenScale(container->GetNode(), kSmallScale, kHideSeconds).SetEase(Ease::InBack));
    }
    return hide;
}

void PopupWindow::OnGone() {
    GetNode().Destroy();
    // OnDestroy calls Remove as well; by then the popup's own entries are gone, so the repeat does
    // not move its queue on again.
    Popups::Ins().Remove(*this);
}

void PopupWindow::OnDestroy() {
    // Remove could show the next popup in a queue, which must not happen while the world is
    // quitting.
    if (!World::Current().Quitting()) Popups::Ins().Remove(*this);
}

Popups::Popups() {
    Input::Ins().onKey.Add(this, &Popups::OnKey);
}

// Only where a tap could reach the button: not while the popup is on its way in or out, nor under an ad.
void Popups::OnKey(KeyboardKey key) const {
    if (key != KeyboardKey::Escape || visible_.empty() || !visible_.back()) return;
    // Only the popup shown last is asked. If it has no close button the key does nothing, and
    // those beneath are not tried.
    const Handle<Button> close = visible_.back()->closeButton;
    if (close && close->AcceptsPress() && FindTapSpot(close->GetNode())) close->Click();
}

PopupWindow* Popups::Create(std::string_view name) {
    const Template* recipe = Templates::Ins().Find(TemplateKind::Popup, name);
    if (!recipe) return nullptr;

    // Wraps the recipe so that a PopupWindow it adds itself is kept, and one is added only where
    // there is none. The root stays inactive until Arrive.
    const Template hidden{recipe->name, [build = recipe->build](Node& root) {
                              root.Stretch();
                              build(root);
                              root.GetOrAdd<PopupWindow>();
                              root.SetActive(false);
                          }};
    return Instantiate(hidden, Layer()).Get<PopupWindow>();
}

void Popups::Show(PopupWindow& popup) {
    if (popup.GetNode().Doomed() || std::ranges::count(visible_, Handle(popup)) > 0) return;
    visible_.emplace_back(popup);
    popup.Arrive();
}

void Popups::Enqueue(PopupWindow& popup, std::string_view queue) {
    auto found = queues_.find(queue);
    if (found == queues_.end()) found = queues_.emplace(std::string(queue), std::deque<Handle<PopupWindow>>{}).first;
    auto& waiting = found->second;
    if (popup.GetNode().Doomed() || std::ranges::count(waiting, Handle(popup)) > 0) return;
    waiting.emplace_back(popup);
    // The popup on show stays at the front of its queue until it is removed. With A and then B
    // enqueued, A shows at once and B waits at length 2; removing A brings up B.
    if (waiting.size() == 1) Show(popup);
    if (queue.empty()) onQueueUpdated();
}

int Popups::QueueLength(std::string_view queue) const {
    const auto found = queues_.find(queue);
    return found == queues_.end() ? 0 : static_cast<int>(found->second.size());
}

void Popups::Remove(PopupWindow& popup) {
    // Handles whose popup no longer exists are cleared out along the way.
    const auto gone = [&](const Handle<PopupWindow>& other) { return !other || other.Get() == &popup; };
    std::erase_if(visible_, gone);
    for (auto& [name, waiting] : queues_) {
        if (std::erase_if(waiting, gone) == 0) continue;
        // If a popup further back was removed, the front one is already visible and Show returns
        // without effect.
        if (!waiting.empty()) Show(*waiting.front());
        if (name.empty()) onQueueUpdated();
    }
}

std::vector<PopupWindow*> Popups::Visible() const {
    std::vector<PopupWindow*> popups;
    for (const Handle<PopupWindow>& popup : visible_) {
        if (popup) popups.push_back(popup.Get());
    }
    return popups;
}

PopupWindow* Popups::FindVisible(std::string_view name) const {
    for (PopupWindow* popup : Visible()) {
        if (popup->Name() == name) return popup;
    }
    return nullptr;
}

void Popups::HideAll() {
    // Visible returns a copy, which matters because Hide can change the list through Remove. A
    // queued popup that comes up meanwhile is not in the copy and stays.
    for (PopupWindow* popup : Visible()) popup->Hide();
}

Node& Popups::Layer() {
    if (!layer_) {
        layer_ = Node::Create("Popups");
        // The layer is made on first use and kept across scene loads, along with the popups in it.
        layer_->SurviveSceneLoads();
        layer_->Add<Canvas>(kCanvasOrder);
    }
    return *layer_;
}

}  // namespace pelora
