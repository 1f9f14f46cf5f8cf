#pragma once

#include <optional>

#include "platform/http.h"
#include "platform/local/web/curl_transfers.h"
#include "platform/local/web/web_services.h"

namespace pelora {

/// Serves `local://` addresses in-process, in order, and sends `http(s)://` ones over the network.
/// Calls: "http.reachable", and "http.send" followed by the path, as in "http.send/ping".
class LocalHttp : public Http, public Owner {
public:
    using Interface = Http;

    explicit LocalHttp(const WebServices& services);

    Task<HttpResponse> Send(HttpRequest request) override;

    /// The embedded services need no network, so only a fault puts them out of reach.
    bool Reachable() override;

    bool WaitingForNetwork() const { return transfers_ && transfers_->Busy(); }

private:
    Task<HttpResponse> Begin(const HttpRequest& request);

    const WebServices& services_;
    std::optional<CurlTransfers> transfers_;
};

}  // namespace pelora
