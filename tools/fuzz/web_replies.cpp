/*
 * Fuzzes how the game reads the replies of web services and cloud functions. The set-up submits
 * two scores, signs in, and puts one Wiretap before both services. Each request then runs once
 * against the local services, and what was heard becomes its sample. A target's run sets the
 * forged reply and repeats the request. The samples must be gathered before any target runs,
 * because forging stays on once it is set.
 */
#include "analytics/promotion/igp.h"
#include "analytics/vendors/pelora_vendor.h"
#include "cloud/functions/cloud_function_helper.h"
#include "cloud/functions/sync_arena.h"
#include "cloud/functions/sync_date.h"
#include "core/store/application_helper.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/sandbox.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/http.h"
#include "social/leaderboards/leaderboard.h"
#include "userdata/profile/user_data.h"

namespace pelora::fuzz {
namespace {

constexpr char kBoard[] = "normal";
constexpr auto kSpan = LeaderboardTimespan::AllTime;

/// Stands between the game and its servers. It notes what they answer, until it is given a reply of its own.
class Wiretap : public Http, public CloudFunctions, public Owner {
public:
    Task<HttpResponse> Send(HttpRequest request) override {
        // A forged body comes with status 200, so that it is read as an answer and not turned away
        // as a failed request.
        if (forged) co_return HttpResponse::Answered(200, co_await Forge());
        HttpResponse response = co_await http_.Send(std::move(request));
        heard = response.body;
        co_return response;
    }

    Task<std::string> Call(std::string function, Json payload) override {
        if (forged) co_return co_await Forge();
        co_return heard = co_await functions_.Call(std::move(function), std::move(payload));
    }

    bool Reachable() override { return true; }

    std::optional<std::string> forged;
    std::string heard;

private:
    Task<std::string> Forge() {
        // Makes the caller wait a frame, as for a server. The text is read only after that, so it
        // must still be set then.
        co_await NextFrame();
        co_return *forged;
    }

    // Both services are looked up while the wiretap is made, before Provide puts it in their
    // place. Looked up later, they would lead back to the wiretap.
    Http& http_ = Service<Http>();
    CloudFunctions& functions_ = Service<CloudFunctions>();
};

/// Lets one wiretap serve as a second service.
class FunctionsOf : public CloudFunctions {
public:
    explicit FunctionsOf(Wiretap& wiretap) : wiretap_(wiretap) {}
    Task<std::string> Call(std::string function, Json payload) override {
        return wiretap_.Call(std::move(function), std::move(payload));
    }

private:
    // The wiretap itself is owned as the Http service, so this holds only a reference.
    Wiretap& wiretap_;
};

void ReadScores(Sandbox& sandbox) {
    // Without this, a run could be answered from the scores that an earlier one cached.
    Leaderboard::RemoveAllCached(kBoard);
    sandbox.Await(Leaderboard::LoadTopScores(kBoard, kSpan));
    sandbox.Await(Leaderboard::LoadMoreScores(kBoard, kSpan));
    sandbox.Await(Leaderboard::LoadScoresByRange(kBoard, 0, 1000));
    sandbox.Await(Leaderboard::LoadMoreScoresByRange(kBoard, 0, 1000));
    sandbox.Await(Leaderboard::LoadCenterScores(kBoard, kSpan, 5));
    sandbox.Await(Leaderboard::LoadMyScore(kBoard, kSpan));
}

void ReadAppOpen(Sandbox& sandbox) {
    tracking::PeloraVendor vendor;
    vendor.Init();
    // Init is not awaited, so the frames stepped here let its reply arrive while the vendor still
    // exists.
    sandbox.Finish();
}

const std::pair<const char*, void (*)(Sandbox&)> kRequests[] = {
    {"scores", ReadScores},
    {"register", [](Sandbox& s) { s.Await(LeaderboardRestAPI::RegisterGameID("game", "app")); }},
    {"promoted games", [](Sandbox& s) { s.Await(IGP::GetGameSelectionAsync()); }},
    {"country", [](Sandbox& s) { s.Await(ApplicationHelper::GetGeoCountry()); }},
    {"app open", ReadAppOpen},
    {"pushed timers", [](Sandbox& s) { s.Await(SyncDate::PushSeconds("key", 1, 60)); }},
    {"timer", [](Sandbox& s) { s.Await(SyncDate::Get("key", 1)); }},
    {"timers", [](Sandbox& s) { s.Await(SyncDate::Gets("key")); }},
    {"season", [](Sandbox& s) { s.Await(SyncArena::GetArena()); }},
    {"refresh token", [](Sandbox& s) { s.Await(CloudFunctionHelper::GetRefreshToken("code")); }},
    {"revoked token", [](Sandbox& s) { s.Await(CloudFunctionHelper::RevokeToken("code")); }},
};

}  // namespace

Target WebReplies() {
    const auto sandbox = std::make_shared<Sandbox>();
    sandbox->StartServices("connected");
    for (const std::string player : {"rival", "me"}) {
        UserData::SetUserId(player);
        // The length of the name serves as the score: 5 for "rival" and 2 for "me".
        sandbox->Await(Leaderboard::SubmitScoreAsync(kBoard, player.size(), "{}", true));
    }
    sandbox->Await(Service<CloudAuth>().SignInAnonymously());
    Wiretap& wiretap = World::Current().Provide<Http>(std::make_unique<Wiretap>());
    World::Current().Provide<CloudFunctions>(std::make_unique<FunctionsOf>(wiretap));

    Target target;
    for (const auto& [name, request] : kRequests) {
        request(*sandbox);
        // Holds only the last answer, so a request that makes several calls, such as "scores",
        // gives the reply to its last one as the sample.
        target.AddSample(name, wiretap.heard);
        target.Add(name, [sandbox, request, &wiretap](const std::string& bytes) {
            wiretap.forged = bytes;
            Refusable<JsonError>([&] { request(*sandbox); });
            // Stands outside Refusable, so an exception that the world caught counts even after a
            // refusal.
            sandbox->Finish();
        });
    }
    return target;
}

}  // namespace pelora::fuzz
