/*
 * Splits an input at its first line break, so any later breaks stay in the bytes that the named
 * reader gets.
 */
#include "fuzz/fuzz_target.h"

namespace pelora::fuzz {

bool Target::Feed(std::string_view input) const {
    const std::size_t lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos) return false;
    const auto reader = readers_.find(input.substr(0, lineBreak));
    if (reader == readers_.end()) return false;
    reader->second(std::string(input.substr(lineBreak + 1)));
    return true;
}

}  // namespace pelora::fuzz
