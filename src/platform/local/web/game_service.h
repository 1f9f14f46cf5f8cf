#pragma once

#include "platform/local/web/web_services.h"

namespace pelora {

/// Serves the game service. "/get/geo" answers "ZZ", the code of an unknown country, since a caller on this machine
/// has no address to place. "/igp/game-selections" answers the promoted games, which are the list in the content
/// file "backend/promoted_games.json", or none without that file. "/igp/pictures/NAME.png" answers
/// the drawing "backend/pictures/NAME.svg" as a PNG file.
void RouteGameService(WebServices& services);

}  // namespace pelora
