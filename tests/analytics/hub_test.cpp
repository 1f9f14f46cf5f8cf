/*
 * Checks how TrackingManager hands events to the vendors that the configuration lists, and what
 * the ad, cloud and attribution parts make of them. Witness vendors write what reaches them into
 * one list of the fixture, which the tests compare whole and in order. A test first lists its
 * vendors and edits the configuration, then calls TrackingManager::Init(), which makes the vendors
 * from it. The cloud and attribution tests read what the local services were given instead, and
 * start the cloud as a step of its own, after Init().
 */
#include "analytics/adjust_tracking.h"
#include "analytics/tracking_test.h"

namespace pelora::tracking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down all that reaches it.
class Witness : public TrackingVendor {
public:
    // With starts false the vendor is made without trouble and fails later, in Init().
    Witness(std::vector<std::string>& heard, bool starts) : heard_(heard), starts_(starts) {}

    void Init() override {
        if (!starts_) throw std::runtime_error("out of order");
    }
    void OnEvent(const TrackingEvent& event) override { Note(event.ToString()); }
    void OnUserLogin(const std::string& authId) override { Note("login " + authId); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    // The id is the one from the configuration, so the second vendor of the list writes lines such
    // as "2: <routed> ".
    void Note(const std::string& what) { heard_.push_back(fmt::format("{}: {}", id, what)); }

    // A reference to the fixture's list, which the witnesses share, so the order of calls across
    // vendors shows as well.
    std::vector<std::string>& heard_;
    bool starts_;
};

class HubTest : public TrackingTest {
protected:
    // A className in the configuration is looked up by these names, so they must be registered
    // before a test calls Init().
    HubTest() {
        TrackingManager::RegisterVendor("Witness", [this] { return std::make_unique<Witness>(heard, true); });
        TrackingManager::RegisterVendor("Broken", [this] { return std::make_unique<Witness>(heard, false); });
    }

    Lines heard;
};

// Vendor 1 is a default one, 2 hears only what is routed to it, and 3 is switched off. A sign-in
// or quit has no route, so it reaches vendor 1 alone.
TEST_F(HubTest, ARouteReplacesTheDefaultVendorsWhoAloneHearOfSignInAndQuit) {
    ListVendors({"Witness", "Witness", "Witness"});
    // The index counts from 0 and the ids from 1, so vendors[1] has the id 2.
    Config().vendors[1].asDefault = false;
    Config().vendors[2].enabled = false;
    // The second route for the same name wins, so "routed" goes to 2 and not to 1. No vendor has
    // the id 7, and "swallowed" does not fall back to the default ones.
    Config().customEvents = {{"routed", {1}}, {"routed", {2, 3}}, {"swallowed", {7}}};
    // Sent before Init(), this event is dropped, not kept for later.
    TrackingManager::SendEvent("early");
    TrackingManager::Init();
    // A second Init() must not make the vendors again, or each line would be heard twice.
    TrackingManager::Init();

    for (const char* name : {"plain", "routed", "swallowed"}) TrackingManager::SendEvent(name);
    TrackingManager::OnUserLogin("ann");
    world->Quit();
    EXPECT_THAT(heard, ElementsAre("1: <plain> ", "2: <routed> ", "1: login ann", "1: quit"));
}

// The event brings step 3, which stands against the default of 0, and lacks build, which is added
// after its own parameters.
TEST_F(HubTest, DefaultParametersFillOnlyWhatAnEventLacks) {
    ListVendors({"Witness"});
    Config().debugLog = true;
    TrackingManager::Init();
    TrackingManager::SetDefaultEventParameters("step", 0);
    TrackingManager::SetDefaultEventParameters("build", "beta");
    // An empty value is refused and leaves the earlier default, "beta", in force.
    EXPECT_THROW(TrackingManager::SetDefaultEventParameters("build", {}), std::invalid_argument);
    TrackingManager::OnBootStep(3);
    EXPECT_THAT(heard, ElementsAre("1: <boot_step> (step,3)|(build,beta)|"));
    EXPECT_TRUE(Logged("ONEVENT <boot_step> (step,3)|"));
}

// The ids follow the place in the list, so the last vendor keeps the id 5 though the four before
// it drop out. The route to 2 and 5 still reaches 5.
TEST_F(HubTest, AVendorThatCannotBeMadeOrStartedIsLeftOut) {
    ListVendors({"Unknown", "Broken", "AdjustTrackingVendor", "LionTrackingVendor", "Witness"});
    Config().customEvents = {{"routed", {2, 5}}};
    TrackingManager::Init();
    TrackingManager::SendEvent("plain");
    TrackingManager::SendEvent("routed");
    EXPECT_THAT(heard, ElementsAre("5: <plain> ", "5: <routed> "));
    EXPECT_TRUE(Logged("pelora.tracking.Unknown") && Logged("out of order") && Logged("no attribution record"));
    EXPECT_FALSE(Local<LocalAttribution>().StartedWith());
}

// The replaced parameter keeps its place before size in the text, while Placement() still answers
// with the argument that the event was created with.
TEST_F(HubTest, AnAdEventKeepsItsPlacementWhenAParameterReplacesIt) {
    const auto event = TrackingAdsEvent::CreateAds("banner", AdsType::BANNER, AdsAction::Show, "n", "top",
                                                   {{"size", 2}, {"placement", "bottom"}});
    EXPECT_EQ(event.ToString(), "<banner> (ad_network,n)|(placement,bottom)|(size,2)|");
    EXPECT_EQ(event.Placement(), "top");
    EXPECT_EQ(std::tuple(event.Type(), event.AdsType(), event.Action(), event.AdsNetwork()),
              std::tuple(EventType::Ads, AdsType::BANNER, AdsAction::Show, "n"));
    // An empty network or placement is still written, with nothing after the comma.
    EXPECT_EQ(TrackingAdsEvent::CreateAds("banner", AdsType::BANNER, AdsAction::Show, {}, {}).ToString(),
              "<banner> (ad_network,)|(placement,)|");
}

TEST_F(HubTest, CloudEventsWaitInOrderForTheCloudToStart) {
    ListVendors({"FirebaseTrackingVendor"});
    TrackingManager::Init();
    TrackingManager::OnBootStep(1);
    TrackingEvent valued = TrackingEvent::Create("score", 7);
    // An event that carries a value sends the cloud that value alone, so this entry must not show
    // up below.
    valued.contents["ignored"] = 1;
    TrackingManager::SendEvent(std::move(valued));
    EXPECT_THAT(CloudEvents(), IsEmpty());

    // The next event after the start finds two waiting, and must come after them.
    StartCloud();
    TrackingManager::OnBootStep(2);
    EXPECT_THAT(CloudEvents(), ElementsAre("boot_step step=1", "score value=7", "boot_step step=2"));
}

// Boot step 1 is waiting when the start fails and step 2 comes after the failure. Both are lost,
// and only step 3, sent once a retry has succeeded, arrives.
TEST_F(HubTest, CloudEventsAreDroppedWhileTheCloudHasFailed) {
    ListVendors({"FirebaseTrackingVendor"});
    TrackingManager::Init();
    TrackingManager::OnBootStep(1);
    Faults::Ins().Fail("cloud.check", 1);
    StartCloud();
    TrackingManager::OnBootStep(2);

    FirebaseManager::Retry();
    ASSERT_TRUE(RunUntil(FirebaseManager::Initialized));
    TrackingManager::OnBootStep(3);
    EXPECT_THAT(CloudEvents(), ElementsAre("boot_step step=3"));
}

TEST_F(HubTest, AttributionStartsFromTheConfigurationAndGetsThePushToken) {
    ListVendors({"AdjustTrackingVendor"});
    Config().androidAdjust = {"token"};
    Config().useAdjustSandbox = true;
    TrackingManager::Init();
    // The push token comes with the cloud, so it can be checked only after this.
    StartCloud();

    const LocalAttribution& service = Local<LocalAttribution>();
    ASSERT_TRUE(service.StartedWith());
    EXPECT_EQ(service.StartedWith()->appToken, "token");
    EXPECT_EQ(service.StartedWith()->environment, AttributionEnvironment::Sandbox);
    EXPECT_NE(service.PushToken(), "");

    AppsFlyerTracking::Init();
    // The three functions share one signature, so a single loop can call them.
    for (const auto report : {AppsFlyerTracking::OnAdRevenueMax, AppsFlyerTracking::OnAdRevenueIronSource,
                              AppsFlyerTracking::OnAdRevenueAdmob}) {
        report("network", 0.25, "USD", "native");
    }
    EXPECT_THAT(service.Revenue(), IsEmpty()) << "the second adapter does not borrow the first one's service";
}

}  // namespace
}  // namespace pelora::tracking
