/*
 * Plays the native side of the ad bridges: it sends text messages to named receivers in the game
 * and records the calls the game makes in return. The effects of a message are read from events,
 * reported tracking lines or awaited results, and the effects of game calls from the recorded
 * argument lists. Tests that need ads serve their formats before Start, because the ads are set up
 * there.
 */
#include "ads/adapters/native_bridges.h"
#include "ads/ads_test.h"
#include "ads/displayers/native_ads_displayer.h"
#include "ads/web/fb_instant_plugin.h"
#include "platform/local/local_native_bridge.h"

namespace pelora {
namespace {

using fbig::FBInstantPlugin;
using testing::HasSubstr;

class BridgeTest : public AdsTest {
protected:
    void Send(const char* receiver, const char* message, std::string text = {}) {
        Local<LocalNativeBridge>().SendMessage(receiver, message, std::move(text));
        RunFrames(2);
    }

    /// Takes the place of a method of the native class, and keeps the arguments of each call.
    void Spy(const char* method) {
        // Only the arguments are kept, not the method's name, so a test that spies on several
        // methods tells their calls apart by order and content.
        Local<LocalNativeBridge>().Define(NativeAdmob::kClassName, method, [this](const NativeArguments& arguments) {
            calls.push_back(arguments);
            return NativeValue();
        });
    }

    std::vector<NativeArguments> calls;
};

TEST_F(BridgeTest, PaidTextsAreParsedAndMalformedOnesDropped) {
    Serve(NATIVE, {ADMOB});
    Start();
    std::vector<AdsValue> values;
    NativeAdsEvent::Ins().onAdsPaidEvent.Add(*this, [&](const AdsValue& value) { values.push_back(value); });
    // Only the last text has five readable fields; the others are empty, lack a field, have a
    // letter in the number or end in an empty field. The amount counts millionths and takes a
    // comma as its decimal mark, so 1234,5 becomes 1234.5 / 1,000,000 = 0.0012345.
    for (const char* text : {"", "u_s_1_USD", "u_s_1x_USD_2", "u_s_1_USD_", "u_s_1234,5_USD_2"}) {
        Send("Pelora_NativeAdmob", "OnNativeAdPaid", text);
    }
    ASSERT_EQ(values.size(), 1);
    EXPECT_THAT(values[0], testing::FieldsAre("u", "native", "s", testing::DoubleEq(0.0012345), "USD", 2));

    for (const char* text : {"1", "7_unit", "1_unit"}) Send("Pelora_NativeAdmob", "OnNativeLoadedAdFailed", text);
    EXPECT_THAT(Reported("native_load_failed"), ElementsAre(HasSubstr("placement='unit'")));
}

TEST_F(BridgeTest, NativeCallsCarryTheirArgumentsInOrder) {
    using Units = std::vector<std::string>;
    DisplayConfig& display = Serve(NATIVE, {ADMOB});
    display.useMultiPlacements = true;
    display.placements = {"a", "b"};
    // The spies must be in place before Start, because InitNativeAds is called during it and has
    // to be the first recorded call.
    for (const char* method : {"InitNativeAds", "ShowNativeAds", "HideNativeAds", "SetDelayRefresh"}) Spy(method);
    Start(R"({"native_delay_refresh": 12})");

    // Fractions are cut off, not rounded, and y goes before x, so 10.9 and 20.9 arrive as 20, 10.
    // The colour loses its alpha of 0.5.
    const NativeAdsData request{
        NativeAdsType::MEDIUM, {10.9f, 20.9f, 300.5f, 40.5f}, Color::Hex(0x5A3420, 0.5f), kWhite};
    Ads::ShowNative(request);
    Ads::ShowNative(request);
    Ads::HideNative({NativeAdsType::SMALL});
    Ads::HideNative(request);
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(false);
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(true);
    EXPECT_THAT(calls, ElementsAre(NativeArguments{Units{"a", "b"}, Units{}},
                                   NativeArguments{1, 20, 10, 300, 40, "#5A3420", "#FFFFFF"}, NativeArguments{1},
                                   NativeArguments{12}));
}

TEST_F(BridgeTest, TestUnitsReplaceAllButTheRewardedInterstitial) {
    Settings().simulateAdsTest = true;
    for (const AdsType type : {APP_OPEN, NATIVE, RWD_INTER}) Serve(type, {ADMOB});
    Start();
    // A count takes in the names below its prefix. Of the 4 loads, 1 asks for the rewarded
    // interstitial's main unit and none for main of the other two formats, so 3 go to replaced
    // units.
    EXPECT_EQ(Faults::Ins().Count("ads.load.admob"), 4);
    EXPECT_EQ(Faults::Ins().Count("ads.load.admob.reward_inter.main"), 1);
    EXPECT_EQ(Faults::Ins().Count("ads.load.admob.app_open.main") + Faults::Ins().Count("ads.load.admob.native.main"),
              0);
}

TEST_F(BridgeTest, TheWebBridgeAnswersEveryProfileRequestOnce) {
    const std::string query = FBInstantPlugin::kProfileQuery;
    FBInstantPlugin::Initialize();
    FBInstantPlugin::Initialize();
    EXPECT_EQ(SceneRoot().FindAllInChildren<fbig::FBInstantObject>().size(), 1);

    const auto replaced = FBInstantPlugin::GetMyProfile();
    const auto profile = FBInstantPlugin::GetMyProfile();
    EXPECT_FALSE(Await(replaced));
    // Neither text settles the request: the first has no separator after the query, and the second
    // belongs to another query.
    Send("FBInstantObject", "OnGraphCallbackDone", query);
    Send("FBInstantObject", "OnGraphCallbackDone", "/other|{}");
    EXPECT_TRUE(profile.Running());
    // The name itself contains the separator, so the reply must not be cut at that later |.
    Send("FBInstantObject", "OnGraphCallbackDone", query + R"(|{"name": "A|B", "picture": {"data": {"width": 128}}})");
    Send("FBInstantObject", "OnGraphCallbackError", query + "|late");
    EXPECT_EQ(Await(profile).value().name, "A|B");
    EXPECT_EQ(Await(profile).value().picture.data.width, 128);
    EXPECT_FALSE(Logged("late"));

    const auto failing = FBInstantPlugin::GetMyProfile();
    Send("FBInstantObject", "OnGraphCallbackError", query + "|denied");
    EXPECT_FALSE(Await(failing));

    for (const char* reply : {"", "not JSON", R"({"name": ")", R"({"name": 7})", "[1]"}) {
        SCOPED_TRACE(reply);
        const auto unreadable = FBInstantPlugin::GetMyProfile();
        Send("FBInstantObject", "OnGraphCallbackDone", query + "|" + reply);
        EXPECT_FALSE(Await(unreadable));
        EXPECT_TRUE(Logged("The profile could not be read"));
    }

    FBInstantPlugin::Ins().OnRewardedAdReadyEvent.Add(*this, [this] { outcomes.push_back(true); });
    Send("FBInstantObject", "OnRewardInterLoaded");
    Send("FBInstantObject", "OnRewardedAdLoaded");
    EXPECT_THAT(outcomes, ElementsAre(true));
}

}  // namespace
}  // namespace pelora
