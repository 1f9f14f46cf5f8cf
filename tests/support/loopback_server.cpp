/*
 * Lets HTTP threads hand their requests to the game's thread and wait there for the replies. A
 * handler appends to `requests` and sleeps; at the start of a frame the game answers what is
 * waiting and appends to `replies`. The two lists share their indices, and one mutex guards both
 * along with the closing flag.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/local/local_services.h"
#include "platform/local/web/local_http.h"

namespace pelora {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr std::chrono::milliseconds kWaitPerFrame(10);

FormFields Decode(const std::string& text) {
    httplib::Params fields;
    httplib::detail::parse_query_text(text, fields);
    return {fields.begin(), fields.end()};
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<WebRequest> requests;
    std::vector<WebReply> replies;
    bool closing = false;

    void Exchange(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Taken under the same lock as the append, so reply number `index` belongs to this request
        // even when several arrive at once.
        const std::size_t index = requests.size();
        requests.push_back({request.method == "POST" ? HttpMethod::Post : HttpMethod::Get, request.path,
                            Decode(Url::Parse(request.target).query), Decode(request.body)});
        changed.notify_all();
        changed.wait(lock, [&] { return closing || replies.size() > index; });
        // Without a reply the wait can only have ended because the server is closing, and the
        // client gets a 503.
        const WebReply reply = replies.size() > index ? replies[index] : WebReply{503};
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto exchange = std::bind_front(&State::Exchange, state_.get());
    state_->server.Get(".*", exchange).Post(".*", exchange).set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port(kHost);
    if (state_->port <= 0) throw std::runtime_error("No loopback port is free");
    // Listening blocks until the server stops, so it needs a thread of its own. The port is bound
    // before that, so `Address` is known, and the constructor returns only once the server runs.
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    World::Current().onFrameStart.Add(this, &LoopbackServer::AnswerWaitingRequests);
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the lock so that no handler misses it between its check and its
        // sleep. Handlers must wake before the join, since the listener ends only after they
        // return.
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
    }
    state_->changed.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://{}:{}", kHost, state_->port);
}

std::vector<WebRequest> LoopbackServer::Received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void LoopbackServer::AnswerWaitingRequests() {
    std::unique_lock lock(state_->mutex);
    const auto waiting = [this] { return state_->replies.size() < state_->requests.size(); };
    // The wait releases the lock, which lets a handler add its request meanwhile. It lasts 10 ms
    // at most, so a slow network delays a frame but cannot stop it.
    if (Local<LocalHttp>().WaitingForNetwork()) state_->changed.wait_for(lock, kWaitPerFrame, waiting);
    while (waiting()) state_->replies.push_back(Service<WebServices>().Serve(state_->requests[state_->replies.size()]));
    state_->changed.notify_all();
}

}  // namespace pelora
