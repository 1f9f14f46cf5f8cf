#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/screens/messages.h"

namespace pelora {

/// A text for whoever listens. Sent without a name, it reaches every listener of the type.
struct EventMessage {
    std::string content;

    static void SendEvent(std::string_view messageName, std::string content) {
        Messages<EventMessage>::Send(messageName, {std::move(content)});
    }
    static void SendEvent(std::string content) { Messages<EventMessage>::Broadcast({std::move(content)}); }
};

/// The same with a progress, from 0 to 1.
struct ProgressMessage {
    float progress = 0;
    std::string content;

    static void SendEvent(std::string_view messageName, float progress, std::string content) {
        Messages<ProgressMessage>::Send(messageName, {progress, std::move(content)});
    }
    static void SendEvent(float progress, std::string content) {
        Messages<ProgressMessage>::Broadcast({progress, std::move(content)});
    }
};

/// Lets a layout answer any event with a game event. An empty name sends nothing.
class GameEventTrigger : public Component {
public:
    void Trigger() const { DoTrigger(gameEvent); }
    void Trigger(std::string_view name) const { DoTrigger(name); }

    static void DoTrigger(std::string_view name) {
        if (!name.empty()) GameEvents::Send(name);
    }

    std::string gameEvent;
};

}  // namespace pelora
