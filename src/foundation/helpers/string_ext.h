#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Testing, reshaping and drawing texts. All texts are UTF-8.
namespace pelora::StringExt {

/// Whether the text is an e-mail address whose host is a domain with a last part of 2 to 4 letters, or four numbers.
bool ValidateEmail(std::string_view email);

/// "hello wORLD" gives "Hello World". A word that is all capitals is taken for an acronym and kept.
std::string ToTitleCase(std::string_view input);
/// "BattlePass" gives "Battle Pass".
std::string SplitTitleCase(std::string_view input);
std::string RemoveSpace(std::string_view text);
std::string_view Trim(std::string_view text);
/// The pieces between any of the separator characters, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The translation of a key that begins with "TXT_". Any other text, and a key without translation, comes back as is.
std::string ToLocalized(std::string_view key, bool fixForRTL = true, std::string_view overrideLanguage = {});

/// Fills "{0}", "{1}", ... in a text that is only known at run time.
template <class... Args>
std::string Format(std::string_view str, const Args&... objects) {
    return fmt::format(fmt::runtime(str), objects...);
}

/// Capitals and digits from a generator of their own, so that ids made of them do not repeat with the game's seed.
std::string RandomAlphabetWithNumber(int length);
std::string RandomAlphabet(int length);

}  // namespace pelora::StringExt
