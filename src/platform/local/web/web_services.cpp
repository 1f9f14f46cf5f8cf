/*
 * Maps a method and path to a handler, and turns a missing handler or a standard exception into a
 * reply.
 */
#include "platform/local/web/web_services.h"

namespace pelora {

WebServices::WebServices() {
    Route(HttpMethod::Get, "/ping", [](const WebRequest&) { return WebReply{.body = "ok"}; });
}

void WebServices::Route(HttpMethod method, std::string path, Handler handler) {
    handlers_[{method, std::move(path)}] = std::move(handler);
}

WebReply WebServices::Serve(const WebRequest& request) const {
    const Handler* handler = Find(request.method, request.path);
    if (!handler) return {404, "Not Found"};
    try {
        return (*handler)(request);
    } catch (const std::exception& error) {
        return {500, error.what()};
    }
}

const WebServices::Handler* WebServices::Find(HttpMethod method, std::string path) const {
    // Tries the full path, then each shorter one ending in "/": "/tracking/level_end",
    // "/tracking/", "/".
    while (!path.empty()) {
        if (const auto found = handlers_.find({method, path}); found != handlers_.end()) return &found->second;
        // Dropping one character before testing gets past a closing "/", which would otherwise
        // stop the walk.
        do path.pop_back();
        while (!path.empty() && path.back() != '/');
    }
    return nullptr;
}

}  // namespace pelora
