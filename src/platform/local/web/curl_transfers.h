#pragma once

#include <functional>
#include <list>

#include "platform/http.h"

namespace pelora {

/// The requests that are under way over the network. Nothing blocks: `Poll` moves them all along.
class CurlTransfers {
public:
    using OnDone = std::function<void(HttpResponse)>;

    CurlTransfers();
    /// Gives what is still under way a moment to get out, such as the report that the game is closing.
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    void Start(const HttpRequest& request, OnDone onDone);
    void Poll();
    bool Busy() const;

private:
    struct Transfer;

    void* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace pelora
