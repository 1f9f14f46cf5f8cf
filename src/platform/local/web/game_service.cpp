/*
 * Answers three GET routes and keeps no state between requests. The promoted games are passed on
 * as the JSON they are stored in, while a picture is drawn from its SVG and encoded anew for each
 * request. `RouteGameService` hands the handlers to `WebServices`, which picks one by path.
 */
#include "platform/local/web/game_service.h"

#include "engine/data/content.h"
#include "engine/graphics/render/svg.h"
#include "engine/graphics/texture.h"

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

// Draws at the artwork's own width, cut to whole pixels. A stored red of 64 under alpha 128
// becomes 64 * 255 / 128 = 127, and a pixel with alpha 0 gets black, which avoids dividing by
// zero.
Texture Render(const Artwork& artwork) {
    const Bitmap bitmap = artwork.Rasterize(static_cast<int>(artwork.Size().x));
    std::vector<std::uint8_t> bytes;
    for (const Pixel& pixel : bitmap.pixels) {
        // A picture file's colours are not multiplied by their alpha.
        for (const int channel : {pixel.r, pixel.g, pixel.b}) bytes.push_back(pixel.a ? channel * 255 / pixel.a : 0);
        bytes.push_back(pixel.a);
    }
    return Texture(bitmap.width, bitmap.height, std::move(bytes));
}

WebReply PromotionPicture(const WebRequest& request) {
    // Only the last part of the path counts, without its extension: "/igp/pictures/a/b.png" reads
    // "backend/pictures/b.svg".
    const std::string file = "backend/pictures/" + std::filesystem::path(request.path).stem().string() + ".svg";
    const auto artwork = ParseSvg(Content::Ins().Read(file).value_or(""));
    return artwork ? WebReply{200, Render(*artwork).EncodePng()} : WebReply{404, "Not Found"};
}

}  // namespace

void RouteGameService(WebServices& services) {
    services.Route(HttpMethod::Get, "/get/geo", Geo);
    services.Route(HttpMethod::Get, "/igp/game-selections", GameSelections);
    services.Route(HttpMethod::Get, "/igp/pictures/", PromotionPicture);
}

}  // namespace pelora
