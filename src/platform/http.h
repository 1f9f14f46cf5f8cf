#pragma once

#include <string>

#include "engine/routines/task.h"
#include "platform/encoding/url.h"

namespace pelora {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// An `http://`, `https://` or `local://` address.
    std::string url;
    /// The body of a POST.
    FormFields form;
    /// In real seconds; 0 waits for as long as it takes.
    double timeout = 0;
};

enum class HttpOutcome {
    Success,
    /// The server answered with an error status.
    ProtocolError,
    /// The server was not reached or not trusted, or the exchange did not finish.
    ConnectionError,
    /// The body could not be taken in.
    DataProcessingError,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Success;
    /// 0 when no server answered.
    int status = 0;
    /// Empty on success.
    std::string error;
    std::string body;

    bool Ok() const { return outcome == HttpOutcome::Success; }

    static HttpResponse Answered(int status, std::string body) {
        if (status < 400) return {HttpOutcome::Success, status, {}, std::move(body)};
        return {HttpOutcome::ProtocolError, status, "HTTP/1.1 " + std::to_string(status), std::move(body)};
    }

    static HttpResponse Unanswered(std::string error) { return {HttpOutcome::ConnectionError, 0, std::move(error)}; }
};

/// Web requests. Server certificates are always verified.
class Http {
public:
    virtual ~Http() = default;

    /// Answers in a later frame and never fails: what went wrong is in the response.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;

    /// Whether there is any path to the game's services.
    virtual bool Reachable() = 0;
};

}  // namespace pelora
