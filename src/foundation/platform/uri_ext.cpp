#include "foundation/platform/uri_ext.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/helpers/string_ext.h"

namespace pelora::UriExt {

OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri) {
    uri = uri.substr(0, uri.find('#'));
    const std::size_t mark = uri.find('?');
    if (mark == std::string_view::npos) throw std::invalid_argument("uri");
    const std::string_view query = uri.substr(std::min(uri.find_first_not_of('?', mark), uri.size()));

    OrderedMap<std::string, std::string> parameters;
    for (const std::string_view piece : StringExt::Split(query, "&;")) {
        auto parts = StringExt::Split(piece, "=");
        std::erase(parts, "");
        if (parts.empty()) continue;
        const std::string value = fmt::format("{}", fmt::join(parts.begin() + 1, parts.end(), "="));
        auto [entry, isNew] = parameters.try_emplace(std::string(parts.front()), value);
        if (!isNew) entry.value() += ',' + value;
    }
    return parameters;
}

}  // namespace pelora::UriExt
