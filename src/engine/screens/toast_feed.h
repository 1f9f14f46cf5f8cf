#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "engine/core/template.h"

namespace pelora {

/// What one toast says.
struct ToastNotification {
    std::string title;
    std::string description;
    std::map<std::string, std::any> properties;
};

class ToastFeed;

/// Implemented by the component, somewhere in a feed's template, that puts a notification on screen.
class ToastRenderer {
public:
    virtual ~ToastRenderer() = default;
    virtual void SetNotification(ToastFeed& feed, const ToastNotification& notification) = 0;
};

/// Sits on the root of each toast: pops it in, and takes it away when its time is up.
class DismissTimer : public Component {
public:
    void OnCreate() override;
    void Dismiss();

    float seconds = 2.5f;
    Event<> onDismissed;

private:
    bool dismissing_ = false;
};

/// Shows notifications as children of its node, a few at a time; the others wait their turn.
class ToastFeed : public Component {
public:
    void Add(ToastNotification notification);

    /// Drops all toasts, shown and waiting.
    void Reset();

    Template toastTemplate;
    int maxVisible = 3;

private:
    void ShowWaiting();

    std::deque<ToastNotification> waiting_;
};

}  // namespace pelora
