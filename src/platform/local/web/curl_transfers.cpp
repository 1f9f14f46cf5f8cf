/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. Start
 * sets up a transfer and adds it; Poll, which must be called again and again, moves the transfers
 * on and hands each finished one to its callback. The transfers_ list owns the handles and bodies
 * until then.
 */
#include "platform/local/web/curl_transfers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <curl/curl.h>

namespace pelora {
namespace {

constexpr std::size_t kMaxBodySize = 16 << 20;
constexpr long kMaxRedirects = 8;
constexpr double kLongestTimeout = 24 * 60 * 60;
constexpr std::chrono::seconds kFarewellTime(1);
constexpr int kFarewellPollMs = 20;

// Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR, which
// Response reports as a data processing error. A body of exactly 16,777,216 bytes still passes.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodySize) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct CurlTransfers::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    OnDone onDone;

    // Moves the body out, so it can be called once per transfer. An error status such as 404 still
    // counts as answered, and the status stays 0 when no response came.
    HttpResponse Response(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) return HttpResponse::Answered(static_cast<int>(status), std::move(body));
        const bool badBody = result == CURLE_WRITE_ERROR || result == CURLE_BAD_CONTENT_ENCODING;
        return {badBody ? HttpOutcome::DataProcessingError : HttpOutcome::ConnectionError, static_cast<int>(status),
                curl_easy_strerror(result), std::move(body)};
    }
};

CurlTransfers::CurlTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlTransfers::~CurlTransfers() {
    // Requests still under way get up to a second to go out, but their callbacks are not called.
    const auto deadline = std::chrono::steady_clock::now() + kFarewellTime;
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_, nullptr, 0, kFarewellPollMs, nullptr);
    }
    // Handles must leave the multi handle before they are cleaned up, which clearing the list
    // does.
    for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransfers::Start(const HttpRequest& request, OnDone onDone) {
    Transfer& transfer = transfers_.emplace_back();
    transfer.onDone = std::move(onDone);
    CURL* easy = transfer.easy.get();
    const double timeout = std::clamp(request.timeout, 0.0, kLongestTimeout);
    curl_easy_setopt(easy, CURLOPT_URL, EscapeIllegalBytes(request.url).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Rounded up because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms, not 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    // Curl keeps this address, so the Transfer must not move while its handle is in use.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    if (request.method == HttpMethod::Post) {
        // The encoded form is a temporary, so curl has to make its own copy.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
    }
    curl_multi_add_handle(multi_, easy);
}

void CurlTransfers::Poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto transfer = std::ranges::find(transfers_, message->easy_handle,
                                                [](const Transfer& candidate) { return candidate.easy.get(); });
        // The result is read first, since removing the handle makes the message invalid.
        HttpResponse response = transfer->Response(message->data.result);
        const OnDone onDone = std::move(transfer->onDone);
        curl_multi_remove_handle(multi_, transfer->easy.get());
        transfers_.erase(transfer);
        // Called last, when the transfer is gone from the list, so the callback may start another
        // request and Busy no longer counts this one.
        onDone(std::move(response));
    }
}

bool CurlTransfers::Busy() const {
    return !transfers_.empty();
}

}  // namespace pelora
