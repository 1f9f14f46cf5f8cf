#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, encodings and secrets. Bytes travel in strings.
namespace pelora::Crypto {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// From the system's secure source, whatever the game's seed.
std::string RandomBytes(std::size_t count);

/// Unguessable letters and digits, for ids and tokens.
std::string RandomToken(std::size_t length = 40);

/// What a server stores in place of a random token: enough to recognise it, and no way back.
std::string Fingerprint(std::string_view token);

/// A slow, salted hash that is safe to store.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// Encrypts and authenticates. `Unseal` gives nothing when the password differs or a single bit has changed.
std::string Seal(std::string_view bytes, std::string_view password);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view password);

}  // namespace pelora::Crypto
