#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "platform/local/web/web_services.h"

namespace pelora {

/// Serves the current world's `WebServices` over real HTTP on a free loopback port. The handlers run inside that
/// world's frames, which wait a little for the network while a request is under way.
class LoopbackServer : public Owner {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", in place of "local://halfdozen".
    std::string Address() const;

    /// Every request so far, as the server decoded it from the wire.
    std::vector<WebRequest> Received() const;

private:
    struct State;

    void AnswerWaitingRequests();

    std::unique_ptr<State> state_;
};

}  // namespace pelora
