#pragma once

#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"

namespace pelora::UriExt {

/// The parameters of a link, still escaped; the values of a repeated name are joined with ",".
/// Throws `std::invalid_argument` for a link without "?".
OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri);

}  // namespace pelora::UriExt
