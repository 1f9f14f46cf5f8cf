/*
 * Gives views and drawers their animations and their ways of being called up. Views listen to
 * named game events and enter a history kept per world, from which the current one is read.
 * Drawers are found by name and slide between the position in the layout and an offset from it.
 */
#include "engine/screens/view.h"

#include <utility>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/visual_tweens.h"
#include "engine/screens/messages.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr double kViewFadeSeconds = 0.2;
constexpr double kDrawerSlideSeconds = 0.3;

struct ViewHistory : PerWorld<ViewHistory> {
    std::vector<Handle<View>> shown;
};

}  // namespace

View* View::Current() {
    auto& shown = ViewHistory::Ins().shown;
    // Hidden and destroyed views are dropped only here, when somebody asks.
    std::erase_if(shown, [](const Handle<View>& view) { return !view || !view->Visible(); });
    return shown.empty() ? nullptr : shown.back().Get();
}

void View::Show(bool instant) {
    // A view may be listed twice: after A, B, A the last A is current, and hiding it removes both
    // entries, which leaves B.
    if (Current() != this) ViewHistory::Ins().shown.emplace_back(this);
    BeginShow(instant);
}

void View::OnCreate() {
    for (const std::string& event : showOn) GameEvents::On(event).Add(*this, [this](const auto&) { Show(); });
    for (const std::string& event : hideOn) GameEvents::On(event).Add(*this, [this](const auto&) { Hide(); });
    if (!startsShown) StartHidden();
}

void View::OnEnable() {
    // The flag is cleared at the first enabling, so later ones do not show the view again by
    // themselves.
    if (std::exchange(startsShown, false)) Show(true);
}

Tween View::UsualShow() {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    return TweenFade(group, 1, kViewFadeSeconds);
}

Drawer* Drawer::Find(std::string_view name) {
    Node* node = SceneRoot().Walk(Search::All, [&](Node& node) { return node.Name() == name && node.Get<Drawer>(); });
    return node ? node->Get<Drawer>() : nullptr;
}

void Drawer::OnCreate() {
    // Read before any slide moves the node, since both animations are measured from it.
    openPosition_ = GetNode().AnchoredPosition();
    StartHidden();
}

Tween Drawer::UsualShow() {
    GetNode().SetAnchoredPosition(openPosition_ + closedOffset);
    return TweenMove(GetNode(), openPosition_, kDrawerSlideSeconds, Space::Anchored).SetEase(Ease::OutBack);
}

Tween Drawer::UsualHide() {
    return TweenMove(GetNode(), openPosition_ + closedOffset, kDrawerSlideSeconds, Space::Anchored)
        .SetEase(Ease::InQuad);
}

}  // namespace pelora
