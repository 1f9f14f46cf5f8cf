#include <unistd.h>

#include "platform/local/web/local_http.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class HttpTest : public PlatformTest {
protected:
    void SetUpWorld() override {
        auto& web = Service<WebServices>();
        web.Route(HttpMethod::Post, "/echo/", [this](const WebRequest& request) {
            served.push_back(request.path);
            // Both fields are dereferenced unchecked, so a request to this route has to carry
            // them, as those made by Echo() do.
            return WebReply{.body = *FindField(request.query, "n") + "|" + *FindField(request.form, "a&b")};
        });
        web.Route(HttpMethod::Get, "/broken",
                  [](const WebRequest&) -> WebReply { throw ServiceError("out of order"); });
    }

    static HttpRequest Echo(const std::string& address) {
        // The address is partly escaped already, while the form is given raw and the sender has to
        // escape it. So %26 arrives as &, but the form's %41 must arrive as those three characters
        // and not as A.
        return {HttpMethod::Post, address + "?n=a b%26c", {{"a&b", "1+1=é %41"}}};
    }

    static Task<HttpResponse> Send(HttpRequest request) { return Service<Http>().Send(std::move(request)); }

    std::vector<std::string> served;
};

TEST_F(HttpTest, HandlersAnswerAlikeInProcessAndOverTheWire) {
    const LoopbackServer server;
    for (const std::string& base : {std::string("local://halfdozen"), server.Address()}) {
        SCOPED_TRACE(base);
        const HttpResponse echo = Await(Send(Echo(base + "/echo/deep/")));
        EXPECT_TRUE(echo.Ok()) << echo.error;
        EXPECT_EQ(echo.body, "a b&c|1+1=é %41");
        EXPECT_TRUE(Await(Send({.url = base + "/ping?"})).Ok());

        // The echo route is registered for Post alone, so this Get finds no handler and is
        // answered with 404.
        const HttpResponse missing = Await(Send({.url = base + "/echo/"}));
        EXPECT_EQ(missing.outcome, HttpOutcome::ProtocolError);
        EXPECT_EQ(missing.status, 404);
        // A ServiceError thrown by a handler becomes a reply with status 500 and does not reach
        // the sender as an exception.
        EXPECT_EQ(Await(Send({.url = base + "/broken"})).status, 500);
    }
}

TEST_F(HttpTest, WhatCannotBeReachedIsAConnectionError) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().Address();
    for (const std::string& url : {closedPort, std::string("file:///etc/passwd"), std::string("/ping")}) {
        const HttpResponse response = Await(Send({.url = url}));
        EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError) << url;
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.body, "");
    }

    EXPECT_TRUE(Service<Http>().Reachable());
    // Given without a count, the fault stays on for both the check of Reachable() and the request
    // after it.
    Faults::Ins().Fail("http");
    EXPECT_FALSE(Service<Http>().Reachable());
    EXPECT_EQ(Await(Send({.url = "local://halfdozen/ping"})).outcome, HttpOutcome::ConnectionError);
}

TEST_F(HttpTest, ASilentServerTimesOutAndAnOversizedBodyIsRefused) {
    const LoopbackServer server;
    // 17 << 20 is 17 MiB, more than the client accepts in a body.
    Service<WebServices>().Route(HttpMethod::Get, "/huge",
                                 [](const WebRequest&) { return WebReply{.body = std::string(17 << 20, 'x')}; });
    EXPECT_EQ(Await(Send({.url = server.Address() + "/huge"})).outcome, HttpOutcome::DataProcessingError);

    // The server answers only inside the frames of the world that it was made in.
    Restart();
    const Task<HttpResponse> unanswered = Send({.url = server.Address() + "/ping", .timeout = 0.05});
    // The comma sleeps for a millisecond and then yields Done(). Without the sleep the frames
    // could run out before 0.05 seconds have passed on the real clock that the socket goes by.
    ASSERT_TRUE(RunUntil([&] { return usleep(1000), unanswered.Done(); }));
    EXPECT_EQ(unanswered.Result().error, "Timeout was reached");
}

TEST_F(HttpTest, StalledRequestsGoOnInOrderOrTimeOut) {
    Faults::Ins().Stall("http.send/echo");
    const auto first = Send(Echo("local://halfdozen/echo/1"));
    const auto second = Send(Echo("local://halfdozen/echo/2"));
    HttpRequest hurried = Echo("local://halfdozen/echo/hurried");
    // This request alone sets a timeout, so it gives up after 2 seconds while the first still
    // waits after 60 more.
    hurried.timeout = 2;
    EXPECT_EQ(Await(Send(hurried)).outcome, HttpOutcome::ConnectionError);
    EXPECT_NEAR(Time::Real(), 2, 0.1);
    RunSeconds(60);
    EXPECT_FALSE(first.Done());

    Faults::Ins().Clear();
    const auto third = Send(Echo("local://halfdozen/echo/3"));
    // Lifting the stall finishes nothing by itself; the waiting requests go on in the next frame,
    // and the third lines up behind them.
    EXPECT_FALSE(first.Done() || third.Done());
    RunFrames();
    EXPECT_TRUE(first.Done() && second.Done() && third.Done());
    // The request that timed out is missing here: it was dropped before a handler saw it.
    EXPECT_THAT(served, ElementsAre("/echo/1", "/echo/2", "/echo/3"));
}

TEST_F(HttpTest, RequestsMadeWhileQuittingStillGetOut) {
    const LoopbackServer server;
    world->onQuit.Add(*this, [&] {
        Send(Echo("local://halfdozen/echo/bye"));
        Send(Echo(server.Address() + "/echo/bye"));
    });

    Restart();

    EXPECT_THAT(served, ElementsAre("/echo/bye"));
    // The server got the request but no frame was left to handle it, which is why `served` holds
    // just the local one.
    EXPECT_EQ(server.Received().size(), 1u);
}

}  // namespace
}  // namespace pelora
