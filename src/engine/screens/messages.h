#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace pelora {

/// Messages of one type, sent under a name to whoever listens at that moment. Nothing is kept for late listeners.
template <class Message>
class Messages {
public:
    using Channel = Event<const Message&>;

    static Channel& On(std::string_view name) { return Board::Ins().named[std::string(name)]; }

    /// Hears every message of the type, after the listeners of its name.
    static Channel& OnAny() { return Board::Ins().any; }

    static void Send(std::string_view name, const Message& message) {
        On(name)(message);
        OnAny()(message);
    }

    /// Reaches every listener of the type, whatever name it listens to.
    static void Broadcast(const Message& message) {
        for (const auto& [name, channel] : Board::Ins().named) channel(message);
        OnAny()(message);
    }

private:
    struct Board : PerWorld<Board> {
        std::map<std::string, Channel> named;
        Channel any;
    };
};

/// A game event is nothing but its name, such as "GoToMain". Listeners hear it inside `Send`, in subscription order.
struct GameEventMessage {
    std::string name;
};

namespace GameEvents {

inline Event<const GameEventMessage&>& On(std::string_view name) {
    return Messages<GameEventMessage>::On(name);
}
inline Event<const GameEventMessage&>& OnAny() {
    return Messages<GameEventMessage>::OnAny();
}
inline void Send(std::string_view name) {
    Messages<GameEventMessage>::Send(name, {std::string(name)});
}

}  // namespace GameEvents
}  // namespace pelora
