#pragma once

#include <string>
#include <string_view>

namespace pelora {

/// The code points of a text. Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view codePoints);

/// The text with each of its lines broken into lines of at most `width` code points, for a box that does not wrap:
/// between words, and after a slash, so that a long path breaks between its folders. A piece longer than a line is cut.
std::string BreakLines(std::string_view text, std::size_t width);

}  // namespace pelora
