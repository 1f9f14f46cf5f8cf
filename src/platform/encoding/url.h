#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelora {

/// The fields of a form or a query, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The value of the first field of that name.
std::optional<std::string> FindField(const FormFields& fields, std::string_view name);

/// `a=1&b=x%20y`, as a form travels.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

/// An address taken apart: `scheme://host/path?query#fragment`.
struct Url {
    /// In lower case; empty when the address has none.
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;

    static Url Parse(std::string_view address);

    bool OnTheWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
};

/// Escapes all but letters, digits and "-_.~", so that the text can stand for nothing but itself in an address.
std::string EscapeComponent(std::string_view text);

/// Escapes only what would break a name or a value out of its pair, so that ":" and "," stay readable.
std::string EscapeQueryPart(std::string_view text);

/// Escapes the bytes that no address may hold, such as blanks and letters beyond ASCII, and leaves the rest alone.
std::string EscapeIllegalBytes(std::string_view address);

}  // namespace pelora
