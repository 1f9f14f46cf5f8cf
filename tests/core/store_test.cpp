#include "core/store/application_helper.h"
#include "core/store/game_rating.h"
#include "core/store/game_updator.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/image.h"
#include "platform/local/local_app_store.h"
#include "support/player_test.h"

namespace pelora {
namespace {

class StoreTest : public PlayerTest {
protected:
    void EditDefinitions() override { GlobalConfig::Ins().autoUpdate = true; }

    static LocalStoreUpdates& Store() { return Local<LocalStoreUpdates>(); }
    static int Version() { return BundleVersion::Code(); }

    // An empty age stands for a store that does not tell how old the update is. The half second
    // lets the check be answered and the update start, but is too short for the download to
    // finish.
    void FindUpdate(std::optional<int> daysOld = 5) {
        Store().Publish(daysOld);
        GameUpdator::Ins().CheckForUpdate();
        RunSeconds(0.5);
    }
};

TEST_F(StoreTest, TheStorePageOpensOnlyAfterAReviewThatWentWell) {
    // One call fails per round, so the flow is broken once at the request and once at the launch.
    // Neither round may open the store page.
    for (const char* call : {"store.review.request", "store.review.launch"}) {
        Faults::Ins().Fail(call, 1);
        GameRating::Show();
        RunSeconds(0.2);
    }
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(), testing::IsEmpty());

    GameRating::Show();
    RunSeconds(0.2);
    EXPECT_EQ(Local<LocalStoreReview>().Launched(), 1);
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(), testing::ElementsAre(testing::StartsWith("market://details")));
}

TEST_F(StoreTest, OffersAnUpdateOnlyWhenItIsWantedAndOldEnough) {
    const struct {
        bool autoUpdate;
        int wantedDays;
        std::optional<int> daysOld;
        bool offered;
    } cases[] = {
        {true, 0, {}, true}, {true, 3, 2, false}, {true, 3, 3, true}, {true, 1, {}, false}, {false, 0, 9, false}};
    for (const auto& each : cases) {
        Restart();
        GlobalConfig::Ins().autoUpdate = each.autoUpdate;
        GlobalConfig::Ins().stalenessDays = each.wantedDays;
        FindUpdate(each.daysOld);
        // The pointer difference prints the index of the case that failed.
        EXPECT_EQ(Store().StartedWith().has_value(), each.offered) << &each - cases;
    }
}

TEST_F(StoreTest, ADownloadInstallsAtOnceUnlessSomeoneWantsToAsk) {
    const int first = Version();
    FindUpdate();
    RunSeconds(2);
    EXPECT_EQ(Version(), first + 1);

    int asked = 0;
    // The presence of a listener is what holds the installation back. Without one, the first
    // update was installed during the two seconds above.
    GameUpdator::OnAskForInstallUpdate().Add(*this, [&](const auto&) { ++asked; });
    FindUpdate();
    RunSeconds(5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Version(), first + 1);
    GameUpdator::InstallUpdate();
    // The second call finds nothing left to install. That makes two installs in all: the automatic
    // one and this one.
    GameUpdator::InstallUpdate();
    EXPECT_EQ(Version(), first + 2);
    EXPECT_EQ(Faults::Ins().Count("store.update.install"), 2);
}

TEST_F(StoreTest, AFailedOrCancelledDownloadNeitherCompletesNorInstalls) {
    int started = 0;
    GameUpdator::OnUpdateStarted().Add(*this, [&](const auto&) { ++started; });
    // Any completion fails the test at once. Both downloads still count as started, the one that
    // breaks and the one that is cancelled.
    GameUpdator::OnUpdateCompleted().Add(*this, [](const auto&) { ADD_FAILURE() << "it completed"; });
    Faults::Ins().Fail("store.update.download", 1);
    FindUpdate();
    FindUpdate();
    Store().CancelDownload();
    RunSeconds(3);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(Faults::Ins().Count("store.update.install"), 0);
}

TEST_F(StoreTest, AnImmediateUpdateComesBackOnlyWhenItWentWrong) {
    GlobalConfig::Ins().updateType = GlobalConfig::UpdateType::Immediate;
    const int first = Version();
    FindUpdate();
    RunSeconds(2);
    EXPECT_EQ(Version(), first + 1);
    // The line is logged when control returns from the immediate update, which happens after a
    // cancellation but not after a success.
    EXPECT_FALSE(Logged("should not be reach"));

    FindUpdate();
    Store().CancelDownload();
    RunFrames(2);
    EXPECT_TRUE(Logged("should not be reach"));
}

TEST_F(StoreTest, TheProgressShowsOnlyWhileDownloading) {
    Node& bar = Node::Create("Bar");
    Node& fill = bar.AddChild("Fill");
    const Image& image = fill.Add<Image>();
    auto& indicator = bar.Add<ProgressIndicator>();
    // With no duration the fill takes its value at once, so it can be read below without running a
    // frame.
    indicator.duration = 0;
    indicator.targets.emplace_back(fill.Add<ImageFillTarget>());
    bar.Add<UIGameUpdateProgressor>().progressor = indicator;
    RunFrames();
    EXPECT_FALSE(fill.ActiveSelf());

    GameUpdator::SimulateAppRequest request;
    request.UpdateProgress(0.25f);
    for (const auto status : {AppUpdateStatus::Downloading, AppUpdateStatus::Pending}) {
        request.UpdateStatus(status);
        // Raises the event by hand with a simulated request. Once the status is Pending the fill
        // is hidden, though its amount stays at 0.25.
        GameUpdator::OnUpdateProgress()(request);
        EXPECT_EQ(fill.ActiveSelf(), status == AppUpdateStatus::Downloading);
        EXPECT_EQ(image.fillAmount, 0.25f);
    }
}

TEST_F(StoreTest, TheCountryIsNothingWhenTheServiceFails) {
    EXPECT_EQ(Await(ApplicationHelper::GetGeoCountry()).value().country, "ZZ");
    // The failure comes back as an empty result and not as an exception.
    Faults::Ins().Fail("http.send");
    EXPECT_FALSE(Await(ApplicationHelper::GetGeoCountry()));
}

}  // namespace
}  // namespace pelora
