/*
 * Runs the registration of each sample group in turn. An opener is only stored under its name here
 * and runs when the showroom is asked for it. A later opener of the same name replaces the earlier
 * one, so the order matters if groups ever share a name.
 */
#include "driver/samples/samples.h"

#include "driver/samples/account_samples.h"
#include "driver/samples/ads_sample.h"
#include "driver/samples/game_screen_openers.h"
#include "driver/samples/leaderboard_samples.h"
#include "driver/samples/pass_and_track_samples.h"
#include "driver/samples/quest_and_offer_samples.h"
#include "driver/samples/shop_and_prize_samples.h"
#include "driver/samples/toolkit_sample.h"
#include "driver/samples/tutorial_sample.h"
#include "driver/samples/widget_sample.h"

namespace pelora {

void RegisterSamples() {
    AddAccountSamples();
    AddLeaderboardSamples();
    AddPromotionSample();
    AddGameScreenOpeners();
    AddToolkitSample();
    AddTutorialSample();
    AddAdsSample();
    AddShopAndPrizeSamples();
    AddWidgetSample();
    AddPassAndTrackSamples();
    AddQuestAndOfferSamples();
}

}  // namespace pelora
