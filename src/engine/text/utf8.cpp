/*
 * Converts between UTF-8 and code points, and breaks text into lines counted in code points.
 * kSmallest serves both directions: EncodedLength finds a sequence's length with it, and
 * FirstCodePoint refuses sequences longer than needed. BreakLines decodes first and encodes last,
 * so a cut never falls inside a sequence.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>
#include <vector>

namespace pelora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The smallest code point that needs a sequence of each length.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) {
    // Surrogates, 0xD800 to 0xDFFF, are not characters of their own and have no valid UTF-8 form.
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

size_t EncodedLength(char32_t code) {
    size_t length = 4;
    while (code < kSmallest[length]) --length;
    return length;
}

std::optional<char32_t> FirstCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: none for ASCII, two to four for a longer sequence.
    // Exactly one marks a continuation byte, which cannot come first.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    // The mask keeps the lead's payload. For E2 82 AC it leaves 2, and the next bytes add six bits
    // each: 2, 0x82, 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < kSmallest[length] || !IsScalar(code)) return std::nullopt;
    return code;
}

/// A line may end after either.
bool EndsPiece(char32_t code) {
    return code == U' ' || code == U'/';
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const auto code = FirstCodePoint(text);
        codePoints += code.value_or(kReplacement);
        // Only shortest forms are accepted, so the encoded length is the number of bytes read.
        // After a bad byte, the next one is tried as a new start.
        text.remove_prefix(code ? EncodedLength(*code) : 1);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        if (!IsScalar(code)) code = kReplacement;
        const int length = static_cast<int>(EncodedLength(code));
        // For length 3 this is 0x1FE0, of which the cast to char keeps the marker 0xE0.
        const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadBits | code >> 6 * (length - 1));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
    return text;
}

std::string BreakLines(std::string_view text, std::size_t width) {
    std::vector<std::u32string> lines(1);
    const auto breakLine = [&] {
        // The space that ended the line takes no room.
        while (!lines.back().empty() && lines.back().back() == U' ') lines.back().pop_back();
        lines.emplace_back();
    };
    const std::u32string all = DecodeUtf8(text);
    for (std::size_t at = 0; at < all.size();) {
        if (all[at] == U'\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < all.size() && all[end] != U'\n' && !EndsPiece(all[end])) ++end;
        // A piece includes the space or slash that ends it, and has at least one character.
        if (end < all.size() && EndsPiece(all[end])) ++end;
        std::u32string_view piece(all.data() + at, end - at);
        at = end;
        // A final space needs no room: at width 5, "hello " fits, and breakLine drops the space
        // when "world" follows.
        const auto room = [&] { return piece.size() - (piece.back() == U' ' ? 1 : 0); };
        if (!lines.back().empty() && lines.back().size() + room() > width) breakLine();
        // The current line is empty here. At width 4, "abcdefghij" becomes "abcd" and "efgh", and
        // "ij" is left for the line below.
        while (room() > width) {
            lines.back() = piece.substr(0, width);
            piece.remove_prefix(width);
            breakLine();
        }
        lines.back() += piece;
    }
    std::u32string broken = lines.front();
    for (std::size_t line = 1; line < lines.size(); ++line) broken += U'\n' + lines[line];
    return EncodeUtf8(broken);
}

}  // namespace pelora
