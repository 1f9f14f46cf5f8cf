#pragma once

#include <string>
#include <string_view>

namespace pelora {

/// The code points of a text. Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace pelora
