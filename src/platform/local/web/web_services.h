#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/http.h"

namespace pelora {

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    /// "/tracking/openApp/", without the query.
    std::string path;
    FormFields query;
    FormFields form;
};

struct WebReply {
    int status = 200;
    std::string body;
};

/// The game's embedded web services, as plain request handlers: `Service<WebServices>()`. Any `local://` address
/// leads here by its path alone, so no port is opened. "/ping" answers the connectivity probe.
class WebServices {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    WebServices();

    /// A path that ends in "/" also serves every path below it that has no handler of its own.
    /// A later handler replaces an earlier one.
    void Route(HttpMethod method, std::string path, Handler handler);

    /// Answers 404 when no handler serves the request, and 500 when its handler throws.
    WebReply Serve(const WebRequest& request) const;

private:
    const Handler* Find(HttpMethod method, std::string path) const;

    std::map<std::pair<HttpMethod, std::string>, Handler> handlers_;
};

}  // namespace pelora
