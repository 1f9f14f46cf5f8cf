#include "foundation/net/rest_api.h"

#include "foundation/foundation_settings.h"
#include "platform/service_error.h"

namespace pelora::RestAPI {
namespace {

struct Limits : PerWorld<Limits> {
    int timeOut = 0;
};

Task<std::string> Send(HttpRequest request, std::string requestUrl) {
    const char* const method = request.method == HttpMethod::Get ? "GET" : "POST";
    LogRequest(method, request.url);
    request.timeout = TimeOut();
    HttpResponse response = co_await Service<Http>().Send(std::move(request));
    if (!response.Ok())
        throw ServiceError(fmt::format("HTTP ERROR {} {}", response.error, requestUrl), response.status);
    LogResponse(method, requestUrl, response.body);
    co_return std::move(response.body);
}

}  // namespace

int& TimeOut() {
    return Limits::Ins().timeOut;
}

Task<std::string> GET(const std::string& requestUrl, const RequestPairs& queries) {
    return Send(WebRequestBuilder::Get(requestUrl, queries), requestUrl);
}

Task<std::string> POST(const std::string& requestUrl, FormFields form) {
    return Send(WebRequestBuilder::Post(requestUrl, std::move(form)), requestUrl);
}

void LogRequest(std::string_view method, std::string_view uri) {
    if (FoundationSettings::Ins().LogRestApi()) Log::Info("RestAPI-{}: {}", method, uri);
}

void LogResponse(std::string_view method, std::string_view uri, std::string_view response) {
    if (FoundationSettings::Ins().LogRestApi()) Log::Info("RestAPI-{}-res: {}\n{}", method, ShortifyURI(uri), response);
}

std::string_view ShortifyURI(std::string_view uri) {
    const std::size_t slash = uri.rfind('/');
    return slash == std::string_view::npos ? uri : uri.substr(slash);
}

}  // namespace pelora::RestAPI
