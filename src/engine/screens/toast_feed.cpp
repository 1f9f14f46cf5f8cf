/*
 * Holds notifications in a queue and turns them into toasts while there is room among the node's
 * children. Each toast gets a timer that scales it in, waits, scales it out and destroys it. The
 * timer's event then leads back to `ShowWaiting`, which fills the free place.
 */
#include "engine/screens/toast_feed.h"

#include <utility>

#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr double kPopSeconds = 0.25;

}  // namespace

void DismissTimer::OnCreate() {
    GetNode().SetLocalScale(0);
    TweenScale(GetNode(), 1, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    DelayedCall(*this, seconds, [this] { Dismiss(); });
}

void DismissTimer::Dismiss() {
    // Only the first call goes on, so a timer that runs out after an early dismissal starts no
    // second animation.
    if (std::exchange(dismissing_, true)) return;
    TweenScale(GetNode(), 0, kPopSeconds).SetEase(Ease::InBack).SetUnscaled().OnComplete([this] {
        GetNode().Destroy();
        onDismissed();
    });
}

void ToastFeed::Add(ToastNotification notification) {
    waiting_.push_back(std::move(notification));
    ShowWaiting();
}

void ToastFeed::Reset() {
    waiting_.clear();
    GetNode().DestroyChildren();
}

void ToastFeed::ShowWaiting() {
    // With `maxVisible` at 3, five quick additions show three toasts and leave two waiting.
    while (!waiting_.empty() && GetNode().ChildCount() < maxVisible) {
        const ToastNotification notification = std::move(waiting_.front());
        waiting_.pop_front();
        Node& toast = Instantiate(toastTemplate, GetNode());
        toast.GetOrAdd<DismissTimer>().onDismissed.Add(this, &ToastFeed::ShowWaiting);
        if (auto* renderer = toast.FindInChildren<ToastRenderer>()) renderer->SetNotification(*this, notification);
    }
}

}  // namespace pelora
