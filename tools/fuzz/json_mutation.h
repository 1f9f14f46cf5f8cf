#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelora::fuzz {

/// The same JSON with a few values removed, repeated, swapped or made extreme; none when the text is not JSON.
/// Changing bytes at random mostly breaks the syntax, and so never reaches the code behind the parser.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

}  // namespace pelora::fuzz
