/*
 * Asks the game service for the player's country and reads the package's version code through a
 * static Java call.
 */
#include "core/store/application_helper.h"

#include "analytics/game_service_api.h"
#include "foundation/platform/device_helpers.h"

namespace pelora {

void GeoCountry::Fields(FieldList& f) {
    f("range", range);
    f("country", country);
}

Task<std::optional<GeoCountry>> ApplicationHelper::GetGeoCountry() {
    try {
        // Awaiting inside the try also catches a failure that arrives after the coroutine has been
        // suspended.
        co_return co_await GameServiceAPI::Get<GeoCountry>("/get/geo");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    co_return std::nullopt;
}

int BundleVersion::GetVersionCode() {
    return AndroidUtil::CallJavaStaticMethod<int>("raz.adaruza.RidevodEravid", "GetVersionCode");
}

}  // namespace pelora
