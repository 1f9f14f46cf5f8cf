/*
 * Accepts posted forms, remembers each complete one with the name of its path, and answers with a
 * short JSON message.
 */
#include "platform/local/web/tracking_server.h"

#include "engine/data/json.h"
#include "platform/encoding/crypto.h"

namespace pelora {
namespace {

constexpr std::string_view kPath = "/tracking/";
constexpr std::string_view kNoUser = "0";
constexpr std::size_t kUserIdLength = 16;

}  // namespace

TrackingServer::TrackingServer(WebServices& services) {
    // The handler holds `this`, so the server must outlive the routes. The closing "/" of the path
    // makes it serve everything below.
    services.Route(HttpMethod::Post, std::string(kPath),
                   [this](const WebRequest& request) { return Receive(request); });
}

WebReply TrackingServer::Receive(const WebRequest& request) {
    const std::optional<std::string> userId = FindField(request.form, "userID");
    if (!userId || !FindField(request.form, "gameId")) {
        return {400, Json::Object({{"message", "gameId and userID are required"}}).Dump()};
    }
    const std::string name = request.path.substr(kPath.size());
    reports_.Add({name, request.form});

    Json reply = Json::Object({{"message", "ok"}});
    // A user id of "0" gets a fresh token in the reply, while the stored report keeps the "0".
    if (name == "openApp/") reply["userID"] = *userId == kNoUser ? Crypto::RandomToken(kUserIdLength) : *userId;
    return {200, reply.Dump()};
}

}  // namespace pelora
