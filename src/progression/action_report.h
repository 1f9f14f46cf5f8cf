#pragma once

#include <cstdint>

#include "definitions/game/actions.h"
#include "engine/core/world.h"

namespace pelora {

/// How a feature that lies below the hub tells it of a game action. The hub listens from its creation on, and treats
/// a report as a call of `CoreHandler::DoAction`.
class ActionReport : public PerWorld<ActionReport> {
public:
    static void Send(const ActionData& action, std::int64_t value) { OnSent()(action, value); }
    static Event<const ActionData&, std::int64_t>& OnSent() { return Ins().onSent_; }

private:
    Event<const ActionData&, std::int64_t> onSent_;
};

}  // namespace pelora
