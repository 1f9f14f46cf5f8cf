#include "platform/local/web/game_service.h"

#include "engine/data/content.h"

namespace pelora {
namespace {

constexpr std::string_view kPromotedGames = "backend/promoted_games.json";

WebReply Geo(const WebRequest&) {
    return {200, Json::Object({{"range", Json::Array({0, 0})}, {"country", "ZZ"}}).Dump()};
}

WebReply GameSelections(const WebRequest&) {
    const Content& content = Content::Ins();
    Json games = content.Exists(kPromotedGames) ? content.ReadJson(kPromotedGames) : Json::Array();
    return {200, Json::Object({{"result", 1}, {"data", std::move(games)}}).Dump()};
}

}  // namespace

void RouteGameService(WebServices& services) {
    services.Route(HttpMethod::Get, "/get/geo", Geo);
    services.Route(HttpMethod::Get, "/igp/game-selections", GameSelections);
}

}  // namespace pelora
