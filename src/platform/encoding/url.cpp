/*
 * Splits addresses and forms into their parts, and escapes text on the way into them. Parsing
 * works on views: each cut takes a piece off the front and leaves the remainder for the next cut.
 * The escaping functions share one loop and differ only in the test that says which bytes stay as
 * they are.
 */
#include "platform/encoding/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace pelora {
namespace {

/// Takes the text before the first separator off the front, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is the whole text, and the minimum keeps the cut within it.
    // "a=1&b" gives "a=1" and leaves "b".
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

std::string Escape(std::string_view text, bool (*keep)(unsigned char)) {
    std::string escaped;
    // Bytes are taken as unsigned, so one beyond ASCII gives two digits such as "%C3" and not a
    // negative number.
    for (const unsigned char byte : text) escaped += keep(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    return escaped;
}

bool IsUnreserved(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.' || byte == '~';
}

bool IsLegal(unsigned char byte) {
    return byte > ' ' && byte < 0x7F;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be present and valid. "%20" becomes a blank, while "%4G" stops after
        // one digit, so its percent sign is kept as plain text.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

std::optional<std::string> FindField(const FormFields& fields, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &FormFields::value_type::first);
    return field == fields.end() ? std::nullopt : std::optional(field->second);
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += EscapeComponent(name) + '=' + EscapeComponent(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        // Pairs are cut apart before anything is unescaped, so "%26" inside a value cannot split
        // it. "a=b=c" gives the name "a" and the value "b=c"; a field without "=" gets an empty
        // value.
        std::string_view field = TakeUntil(text, '&');
        if (field.empty()) continue;
        const std::string_view name = TakeUntil(field, '=');
        fields.emplace_back(Unescape(name), Unescape(field));
    }
    return fields;
}

Url Url::Parse(std::string_view address) {
    Url url;
    // The fragment goes first, so a question mark behind "#" does not start a query. The fragment
    // itself is not kept.
    std::string_view query = TakeUntil(address, '#');
    std::string_view rest = TakeUntil(query, '?');
    url.query = query;
    // A colon counts as the end of a scheme only before the first slash. "mailto:x" has a scheme,
    // "/a:b" has none.
    if (rest.find(':') < rest.find('/')) {
        for (const unsigned char letter : TakeUntil(rest, ':')) url.scheme += static_cast<char>(std::tolower(letter));
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        url.host = rest.substr(0, rest.find('/'));
        // The host keeps its port, if there is one, and the path starts with its slash: "//h:80/p"
        // gives "h:80" and "/p".
        rest.remove_prefix(url.host.size());
    }
    url.path = rest;
    return url;
}

std::string EscapeComponent(std::string_view text) {
    return Escape(text, IsUnreserved);
}

std::string EscapeQueryPart(std::string_view text) {
    return Escape(text, [](unsigned char byte) {
        // The percent and plus signs are escaped too, because decoding would read them as an
        // escape or a blank.
        return IsLegal(byte) && std::string_view("&=#%+").find(byte) == std::string_view::npos;
    });
}

std::string EscapeIllegalBytes(std::string_view address) {
    // A percent sign is legal, so escapes already present are not escaped twice.
    return Escape(address, IsLegal);
}

}  // namespace pelora
