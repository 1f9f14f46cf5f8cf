#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The XXTEA block cipher as the web services expect it: little-endian words, the byte length appended as a last word,
/// the key cut or padded with zeros to 16 bytes, and the result as Base64 text.
namespace pelora::Xxtea {

std::string EncryptToBase64(std::string_view plain, std::string_view key);
/// Nothing when the text is damaged or was made under another key.
std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key);

}  // namespace pelora::Xxtea
