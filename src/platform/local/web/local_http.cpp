/*
 * Sends a request either to the embedded services or to the network, by the scheme of its address.
 * `Send` passes through `Faults`, which starts the exchange with `Begin`, and turns a
 * `ServiceError` into an unanswered response. Network transfers advance only when the frame hook
 * polls them.
 */
#include "platform/local/web/local_http.h"

#include "platform/local/faults.h"

namespace pelora {

LocalHttp::LocalHttp(const WebServices& services) : services_(services) {
    World::Current().onFrameStart.Add(*this, [this] {
        if (WaitingForNetwork()) transfers_->Poll();
    });
}

Task<HttpResponse> LocalHttp::Send(HttpRequest request) {
    const std::string call = "http.send" + Url::Parse(request.url).path;
    try {
        // There are two waits: the first gives the task that `Begin` started, the second its
        // response.
        const Task<HttpResponse> exchange =
            co_await Faults::Ins().Serve(call, [this, request] { return Begin(request); }, request.timeout);
        co_return co_await exchange;
    } catch (const ServiceError& error) {
        co_return HttpResponse::Unanswered(error.what());
    }
}

bool LocalHttp::Reachable() {
    try {
        Faults::Ins().Check("http.reachable");
        return true;
    } catch (const ServiceError&) {
        return false;
    }
}

Task<HttpResponse> LocalHttp::Begin(const HttpRequest& request) {
    const Url url = Url::Parse(request.url);
    const TaskSource<HttpResponse> answer;
    if (url.scheme == "local") {
        WebReply reply = services_.Serve({request.method, url.path, DecodeForm(url.query), request.form});
        answer.SetResult(HttpResponse::Answered(reply.status, std::move(reply.body)));
    } else if (url.scheme == "http" || url.scheme == "https") {
        // Created on the first network request, so purely local use never sets up transfers.
        if (!transfers_) transfers_.emplace();
        transfers_->Start(request, [answer](HttpResponse response) { answer.SetResult(std::move(response)); });
    } else {
        // `Begin` is no coroutine, so this throws at the call itself.
        throw ServiceError("Unsupported protocol");
    }
    return answer.GetTask();
}

}  // namespace pelora
