/*
 * Both awaits share one try, so a failure in requesting or in launching the review ends the
 * routine before the store page opens.
 */
#include "core/store/game_rating.h"

#include "foundation/platform/device_helpers.h"
#include "platform/app_store.h"
#include "platform/service_error.h"

namespace pelora {

Routine GameRating::Show_Internal() {
    try {
        const ReviewInfo info = co_await Service<StoreReview>().RequestReviewFlow();
        co_await Service<StoreReview>().LaunchReviewFlow(info);
    } catch (const ServiceError&) {
        co_return;
    }
    ApplicationExt::OpenStoreReview();
}

}  // namespace pelora
