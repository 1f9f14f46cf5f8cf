#pragma once

#include "ads/ads.h"
#include "analytics/tracking_test.h"
#include "cloud/remote_config.h"
#include "engine/audio/audio.h"
#include "engine/data/content.h"
#include "platform/local/ads/local_ad_sdks.h"
#include "platform/local/backend/local_remote_config.h"

namespace pelora {

using enum AdsType;
using enum AdsNetworkID;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three enabled networks and no format, until a test lists some. No interval applies.
class AdsTest : public tracking::TrackingTest {
protected:
    void EditDefinitions() override {
        TrackingTest::EditDefinitions();
        ListVendors({"FirebaseTrackingVendor"});
        Settings() = {};
        Settings().skipAds = false;
        for (const AdsNetworkID id : {APPLOVIN, IRONSRC, ADMOB}) {
            Settings().networks.push_back({.id = id, .enabled = true});
        }
        outcomes.clear();
    }

    static AdsConfig& Settings() { return ThirdPartyConfig::Ins().adsConfig; }
    static LocalAds& Stage() { return Service<LocalAds>(); }

    /// The networks are given in waterfall order; the unit of each is "main". Gives the entry of the last.
    static DisplayConfig& Serve(AdsType type, std::initializer_list<AdsNetworkID> networks) {
        auto& displays = Settings().android.formats.emplace_back(AdsFormatConfig{type}).displays;
        for (const AdsNetworkID id : networks) {
            displays.push_back({.networkId = id, .order = static_cast<int>(displays.size()) + 1, .placement = "main"});
        }
        return displays.back();
    }

    /// Starts the cloud with these remote values, then the ads, and lets them load.
    void Start(std::string remoteValues = "{}") {
        Content::Ins().Override(LocalRemoteConfig::kFile, std::move(remoteValues));
        TrackingManager::Init();
        RemoteConfig::Init();
        StartCloud();
        Ads::Init();
        Pass();
    }

    /// Enough frames for every answer that is on its way.
    void Pass() { RunFrames(8); }

    static void Ask(AdsType type, const std::string& action, const Ads::Completion& completion) {
        if (type == INTERSTITIAL) Ads::ShowInterstitial(action, completion);
        if (type == REWARDED) Ads::ShowRewardAds(action, completion);
        if (type == RWD_INTER) Ads::ShowRewardInter(action, completion);
    }

    /// The answer goes to `outcomes`.
    void Request(AdsType type, const std::string& action = "test") {
        Ask(type, action, {*this, [this](bool completed) { outcomes.push_back(completed); }});
        Pass();
    }

    void Close(AdFormat format) {
        ASSERT_TRUE(Stage().OnScreen(format));
        Stage().OnScreen(format)->Close();
        Pass();
    }

    void ComeBackFromBackground() {
        world->SetPaused(true);
        world->SetPaused(false);
        Pass();
    }

    /// The analytics events of this name, with their parameters.
    static Lines Reported(const std::string& name) {
        Lines lines = CloudEvents();
        std::erase_if(lines, [&](const std::string& line) { return line != name && !line.starts_with(name + " "); });
        return lines;
    }

    static bool GameRuns() { return Time::Scale() > 0 && !Audio::Ins().Paused(); }

    std::vector<bool> outcomes;
};

}  // namespace pelora
