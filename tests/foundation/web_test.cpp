#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/foundation_settings.h"
#include "foundation/helpers/range.h"
#include "foundation/net/internet_connection_watcher.h"
#include "foundation/net/rest_api.h"
#include "platform/encoding/xxtea.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Worked out with a separate implementation of the published cipher.
constexpr char kKey[] = "fifteen-letters";
constexpr const char* kPlain = R"({"score":"12","name":"Zoé"})";
constexpr char kCipher[] = "6h4qN/N2QGnO07BaxdND0yHOuQ4e8gcfalhRStaM4Tw=";

/// A loopback port that refuses connections, or takes them and never answers.
class DeadPort {
public:
    enum class Kind { Refuses, Stalls };

    explicit DeadPort(Kind kind) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        EXPECT_TRUE(bind(socket_, generic, size) == 0 && getsockname(socket_, generic, &size) == 0);
        if (kind == Kind::Stalls) listen(socket_, SOMAXCONN);
        url = fmt::format("http://127.0.0.1:{}/api", ntohs(address.sin_port));
    }
    ~DeadPort() { close(socket_); }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class RestApiTest : public PlatformTest {
protected:
    RestApiTest() {
        for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
            Service<WebServices>().Route(method, "/api", [this](const WebRequest&) { return reply; });
        }
    }

    void ExpectEveryRequestFails(const std::string& address) {
        const auto failsWithHttpError = testing::ThrowsMessage<ServiceError>(
            testing::AllOf(testing::StartsWith("HTTP ERROR "), testing::EndsWith(" " + address)));
        EXPECT_THAT([&] { Await(RestAPI::GET(address, {{"id", 1}})); }, failsWithHttpError);
        EXPECT_THAT([&] { Await(RestAPI::GET<Range>(address)); }, failsWithHttpError);
        EXPECT_THAT([&] { Await(RestAPI::POST(address, {})); }, failsWithHttpError);
        EXPECT_THAT([&] { Await(RestAPI::POST<Range>(address, FormFields{})); }, failsWithHttpError);
        EXPECT_THAT([&] { Await(RestAPI::POST<Range>(address, {{"id", 1}})); }, failsWithHttpError);
    }

    LoopbackServer server;
    std::string url = server.Address() + "/api";
    WebReply reply{200, R"({"max": 6, "unknown": 1})"};
};

TEST_F(RestApiTest, QueryValuesArriveWholeAndTheReplyIsDecoded) {
    EXPECT_EQ(Await(RestAPI::GET<Range>(url, {{"id", 5}, {"n", "a b&c=#%+é"}})), Range::By(0, 6));
    EXPECT_THAT(server.Received().back().query, ElementsAre(Pair("id", "5"), Pair("n", "a b&c=#%+é")));
    EXPECT_EQ(WebRequestBuilder::ParseQueries("u", {{"a b", "x:y,z/\n"}, {"none", nullptr}}),
              "u?a%20b=x:y,z/%0A&none=");
    EXPECT_EQ(WebRequestBuilder::Post("u", {}).url, "u?");
    EXPECT_EQ(RestAPI::Deserialize<Range>(RestAPI::Serialize(Range::By(1, 2.5))), Range::By(1, 2.5));

    reply.body = "plain words";
    EXPECT_EQ(Await(RestAPI::GET(url)), "plain words");
    EXPECT_THROW(Await(RestAPI::GET<Range>(url)), JsonError);
}

TEST_F(RestApiTest, PostsEachKindOfValueAsText) {
    Await(RestAPI::POST<Range>(url, {{"a", Json::Array({1, "x"})},
                                     {"b", true},
                                     {"f", 1000.0f},
                                     {"g", 0.1f},
                                     {"r", JsonHelper::Deserialize(JsonHelper::Serialize(Json::Object({{"k", 1}})))},
                                     {"u", UINT64_MAX}}));
    EXPECT_THAT(server.Received().back().form,
                ElementsAre(Pair("a", R"([1,"x"])"), Pair("b", "true"), Pair("f", "1000"), Pair("g", "0.1"),
                            Pair("r", R"({"k":1})"), Pair("u", "18446744073709551615")));
}

TEST_F(RestApiTest, AnEncryptedFormCarriesTheKnownCipherText) {
    WebRequestBuilder::XxteaKey() = kKey;
    Await(RestAPI::POST(url, WebRequestBuilder::BuilFormWithEncrypt({{"score", 1}, {"name", "Zoé"}, {"score", 12}})));
    EXPECT_THAT(server.Received().back().form, ElementsAre(Pair("data", kCipher), Pair("enc", "1")));
    EXPECT_EQ(Xxtea::EncryptToBase64("a", "a key of more than sixteen bytes"), "qsVyDBC8QWo=");

    EXPECT_EQ(Xxtea::DecryptFromBase64(kCipher, kKey), kPlain);
    EXPECT_FALSE(Xxtea::DecryptFromBase64(kCipher, "another key"));
    for (const char* damaged : {"!", "AAAAAA==", "AAAAAAAAAAAA"}) EXPECT_FALSE(Xxtea::DecryptFromBase64(damaged, kKey));
}

TEST_F(RestApiTest, OneEmptyValueEmptiesTheWholeForm) {
    EXPECT_THAT(WebRequestBuilder::BuilForm({{"a", 1}, {"b", nullptr}}), IsEmpty());
    EXPECT_EQ(WebRequestBuilder::ToJsonString({{"a", 1}, {"b", nullptr}}), "{}");
    using Map = OrderedMap<std::string, Json>;
    EXPECT_THAT(WebRequestBuilder::BuilForm(Map{{"a", 1}}), ElementsAre(Pair("a", "1")));
    EXPECT_THAT(WebRequestBuilder::BuilForm(Map{{"a", 1}, {"b", nullptr}}), IsEmpty());
    EXPECT_TRUE(Logged("Failed To Serialize (b, "));
}

TEST_F(RestApiTest, FailsOnAnErrorStatus) {
    reply.status = 404;
    ExpectEveryRequestFails(url);
}

TEST_F(RestApiTest, FailsOnARefusedConnection) {
    ExpectEveryRequestFails(DeadPort(DeadPort::Kind::Refuses).url);
}

TEST_F(RestApiTest, GivesUpOnAStalledReplyOnlyWithATimeOut) {
    const DeadPort port(DeadPort::Kind::Stalls);
    const Task<std::string> patient = RestAPI::GET(port.url);
    RestAPI::TimeOut() = 1;
    EXPECT_THROW(Await(RestAPI::POST(port.url, {})), ServiceError);
    EXPECT_TRUE(patient.Running());
}

TEST_F(RestApiTest, LogsOnlyWhenAskedToAndNeverTheKey) {
    Await(RestAPI::GET(url));
    EXPECT_FALSE(Logged("RestAPI-"));

    struct Talkative : FoundationSettings {
        bool LogRestApi() const override { return true; }
    };
    world->Provide<FoundationSettings>(std::make_unique<Talkative>());
    Await(RestAPI::POST(url, WebRequestBuilder::BuilFormWithEncryptByKey(kKey, {{"score", 12}})));
    EXPECT_TRUE(Logged("RestAPI-BuilForm: score 12") && Logged("RestAPI-BuilForm: data "));
    EXPECT_TRUE(Logged("RestAPI-POST: " + url + "?") && Logged("RestAPI-POST-res: /api\n" + reply.body));
    EXPECT_FALSE(Logged(kKey));
}

class WatcherTest : public PlatformTest {
protected:
    WatcherTest() {
        InternetConnectionWatcher::OnNoConnection().Add(*this, [this] { changes.push_back("offline"); });
        InternetConnectionWatcher::OnHaveConnection().Add(*this, [this] { changes.push_back("online"); });
    }

    static int Probes() { return Faults::Ins().Count("http.send/ping"); }

    InternetConnectionWatcher& watcher = InternetConnectionWatcher::Ins();
    std::vector<std::string> changes;
};

TEST_F(WatcherTest, TheEmbeddedServiceAnswersAProbeEveryFiveSecondsOfGameTime) {
    RunSeconds(8);
    EXPECT_EQ(Probes(), 2);
    EXPECT_TRUE(Await(InternetConnectionWatcher::CheckInternet()));
    RunSeconds(4);
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_EQ(Probes(), 3);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(WatcherTest, OnlyAProbeBringsItBackOnline) {
    Faults::Ins().Fail("http");
    RunFrames();
    EXPECT_THAT(changes, ElementsAre("offline"));

    Faults::Ins().Clear();
    Faults::Ins().Fail("http.send");
    RunSeconds(12);
    EXPECT_THAT(changes, ElementsAre("offline"));
    Faults::Ins().Clear();
    RunSeconds(6);
    EXPECT_THAT(changes, ElementsAre("offline", "online"));
}

TEST_F(WatcherTest, OfErrorStatusesOnlyTooManyRequestsCountsAsOnline) {
    for (const auto& [status, online] : {std::pair{503, false}, {429, true}}) {
        Service<WebServices>().Route(HttpMethod::Get, "/ping", [=](const WebRequest&) { return WebReply{status}; });
        EXPECT_EQ(Await(InternetConnectionWatcher::CheckInternet()), online);
        EXPECT_EQ(watcher.HaveInternet(), online);
    }
}

TEST_F(WatcherTest, AStalledProbeCountsAsOfflineWithinTheInterval) {
    Faults::Ins().Stall("http.send");
    EXPECT_FALSE(Await(InternetConnectionWatcher::CheckInternet()));
    EXPECT_NEAR(Time::Now(), watcher.pingInterval, 0.1);
}

TEST_F(WatcherTest, AnAnswerSetByHandIsNotAnnouncedButItsCorrectionIs) {
    watcher.SetHaveInternet(false);
    EXPECT_THAT(changes, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(changes, ElementsAre("online"));
}

}  // namespace
}  // namespace pelora
