/*
 * Checks which value a typed read of RemoteConfig gives: the caller's default, one kept from the
 * last run or one just fetched. Tests publish a file for the local backend and then call Start,
 * which has to come second because it triggers the fetch and runs the frames in which it lands.
 * Restart begins another run, which shows what was kept.
 */
#include "cloud/remote_config.h"

#include "cloud/firebase_manager.h"
#include "engine/data/content.h"
#include "platform/local/backend/local_remote_config.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

struct Limits {
    int low = 1;
    int high = 2;

    void Fields(FieldList& f) {
        f("low", low);
        f("high", high);
    }
};

class RemoteConfigTest : public PlatformTest {
protected:
    static void Publish(std::string values) { Content::Ins().Override(LocalRemoteConfig::kFile, std::move(values)); }

    void Start() {
        // Subscribed before either Init, so the outcome of the first fetch cannot be missed.
        FirebaseManager::OnRemoteConfigFetchedCompleted().Add(*this,
                                                              [this](bool fetched) { fetches.push_back(fetched); });
        RemoteConfig::Init();
        FirebaseManager::Init();
        RunFrames(5);
    }

    std::vector<bool> fetches;
};

TEST_F(RemoteConfigTest, TheShippedValuesAreFetched) {
    EXPECT_EQ(RemoteConfig::GetInt("max_pie", -1), -1);
    Start();
    EXPECT_GT(RemoteConfig::GetInt("max_pie", -1), 0);
}

TEST_F(RemoteConfigTest, BeforeInitEveryReadGivesItsOwnDefault) {
    // The provider is ready and holds a 1 for the key, but RemoteConfig itself has not been
    // started, so reads must ignore that value and make no cloud call.
    RemoteConfig::ConfigProvider().Init();
    RemoteConfig::ConfigProvider().SetDefault("key", 1);
    EXPECT_EQ(RemoteConfig::GetLong("key", 5), 5);
    EXPECT_EQ(RemoteConfig::GetDouble("key", 2.5), 2.5);
    EXPECT_EQ(RemoteConfig::GetString("key", "word"), "word");
    EXPECT_TRUE(RemoteConfig::GetBool("key", true));
    EXPECT_EQ(RemoteConfig::Get("key", std::make_shared<Limits>())->high, 2);
    EXPECT_EQ(Faults::Ins().Count("cloud"), 0);
}

TEST_F(RemoteConfigTest, AValueThatIsMissingOrDoesNotConvertGivesTheDefault) {
    Publish(R"({"wide":4294967301,"size":"1.5","on":true,"word":"maybe","blank":""})");
    Start();

    // 4294967301 is 2^32 + 5, and the int read keeps the low 32 bits, which are 5. The long read
    // gives the full number.
    EXPECT_EQ(RemoteConfig::GetInt("wide", 0), 5);
    EXPECT_EQ(RemoteConfig::GetLong("wide", 0), 4294967301);
    EXPECT_EQ(RemoteConfig::GetDouble("size", 0), 1.5);
    // The text converts to a double but not to an int, so the default is given.
    EXPECT_EQ(RemoteConfig::GetInt("size", 7), 7);
    EXPECT_TRUE(RemoteConfig::GetBool("on", false));
    // A word that is no boolean gives back whichever default was passed, hence both are tried.
    EXPECT_TRUE(RemoteConfig::GetBool("word", true));
    EXPECT_FALSE(RemoteConfig::GetBool("word", false));
    EXPECT_EQ(RemoteConfig::GetString("blank", "default"), "");
    EXPECT_EQ(RemoteConfig::GetString("absent", "default"), "default");

    // The first default given for a missing key sticks: a later read with 4 still gets 3.
    EXPECT_EQ(RemoteConfig::GetInt("missed", 3), 3);
    EXPECT_EQ(RemoteConfig::GetInt("missed", 4), 3);
}

TEST_F(RemoteConfigTest, AnObjectTakesOnlyTheFieldsThatAreNamed) {
    Publish(R"({"limits":{"high":9},"broken":"{\"high\":"})");
    Start();

    const auto limits = std::make_shared<Limits>();
    // The given object is filled in place and the same pointer comes back. Low is not named and
    // stays 1. The broken text changes nothing, so high keeps the 9 from the read before it.
    EXPECT_EQ(RemoteConfig::Get("limits", limits), limits);
    EXPECT_EQ(RemoteConfig::GetObject("broken", limits), limits);
    EXPECT_EQ(limits->low, 1);
    EXPECT_EQ(limits->high, 9);
    EXPECT_THROW(RemoteConfig::Get<Limits>("limits", nullptr), std::invalid_argument);
}

TEST_F(RemoteConfigTest, TheLastRunsValuesHoldUntilAFetchSucceeds) {
    Publish(R"({"level":5})");
    Start();
    Restart();
    Publish(R"({"level":5})");
    Start();

    Restart();
    Publish("{ not JSON");
    Start();
    EXPECT_EQ(RemoteConfig::GetInt("level", 0), 5);
    EXPECT_TRUE(Logged(LocalRemoteConfig::kFile));
    // Three starts leave two entries: publishing the same values a second time adds no report, and
    // the unreadable file adds the false.
    EXPECT_THAT(fetches, ElementsAre(true, false));

    Restart();
    Publish(R"({"level":6})");
    // Here Firebase is ready before RemoteConfig starts, the reverse of Start, so Init cannot rely
    // on an event still to come. The kept 5 holds right after Init, and the fetched 6 replaces it
    // a frame later.
    FirebaseManager::Init();
    ASSERT_TRUE(RunUntil(FirebaseManager::Initialized));
    RemoteConfig::Init();
    EXPECT_EQ(RemoteConfig::GetInt("level", 0), 5);
    RunFrames();
    EXPECT_EQ(RemoteConfig::GetInt("level", 0), 6);
}

}  // namespace
}  // namespace pelora
