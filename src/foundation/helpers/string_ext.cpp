#include "foundation/helpers/string_ext.h"

#include <algorithm>
#include <span>

#include "engine/data/random.h"
#include "engine/text/localization.h"

namespace pelora::StringExt {
namespace {

constexpr std::string_view kFullChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTextChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kMailboxSymbols = "!#$%&'*+-/=?^{|}~`";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr int kCaseDistance = 'a' - 'A';

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Characters outside ASCII count as letters.
bool IsWordCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsRun(std::string_view text, bool (*allowed)(char), std::size_t least = 1, std::size_t most = SIZE_MAX) {
    return text.size() >= least && text.size() <= most && std::ranges::all_of(text, allowed);
}

bool IsMailboxRun(std::string_view run) {
    return IsRun(run, [](char c) { return IsWordCharacter(c) || kMailboxSymbols.find(c) != std::string_view::npos; });
}

bool IsDomain(std::span<const std::string_view> labels) {
    const auto isLabel = [](std::string_view label) {
        return IsRun(label, [](char c) { return IsWordCharacter(c) || c == '-'; });
    };
    return labels.size() >= 2 && std::ranges::all_of(labels, isLabel) && IsRun(labels.back(), IsLetter, 2, 4);
}

bool IsNumericHost(std::span<const std::string_view> groups) {
    return groups.size() == 4 && std::ranges::all_of(groups, [](auto group) { return IsRun(group, IsDigit, 1, 3); });
}

void TitleCase(std::span<char> word) {
    if (std::ranges::none_of(word, IsLower)) return;
    if (IsLower(word.front())) word.front() -= kCaseDistance;
    for (char& c : word.subspan(1)) {
        if (IsUpper(c)) c += kCaseDistance;
    }
}

std::string RandomText(std::string_view alphabet, int length) {
    std::string text(std::max(length, 0), ' ');
    std::ranges::generate(text, [&] { return alphabet[Random::Entropy().Int(0, alphabet.size())]; });
    return text;
}

}  // namespace

bool ValidateEmail(std::string_view email) {
    const auto halves = Split(email, "@");
    if (halves.size() != 2) return false;
    const auto host = Split(halves[1], ".");
    return std::ranges::all_of(Split(halves[0], "."), IsMailboxRun) && (IsDomain(host) || IsNumericHost(host));
}

std::string ToTitleCase(std::string_view input) {
    const auto inWord = [](char c) { return IsWordCharacter(c) || c == '\''; };
    std::string text(input);
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), IsWordCharacter)) != text.end();) {
        const auto end = std::find_if_not(at, text.end(), inWord);
        TitleCase({at, end});
        at = end;
    }
    return text;
}

std::string SplitTitleCase(std::string_view input) {
    std::string text;
    for (const char c : input) {
        if (IsUpper(c)) text += ' ';
        text += c;
    }
    return std::string(Trim(text));
}

std::string RemoveSpace(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToLocalized(std::string_view key, bool fixForRTL, std::string_view overrideLanguage) {
    if (!key.starts_with("TXT_")) return std::string(key);
    const TranslateOptions options{.fixForRtl = fixForRTL, .language = std::string(overrideLanguage)};
    return Localization::Ins().Translate(key, options).value_or(std::string(key));
}

std::string RandomAlphabetWithNumber(int length) {
    return RandomText(kFullChars, length);
}

std::string RandomAlphabet(int length) {
    return RandomText(kTextChars, length);
}

}  // namespace pelora::StringExt
