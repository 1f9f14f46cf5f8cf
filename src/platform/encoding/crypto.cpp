/*
 * Wraps libsodium so that callers pass and receive plain strings of bytes. Functions that draw
 * randomness, hash or check a password first start the library, and the rest are pure conversions.
 * Sealing builds on these parts: a fresh random nonce goes in front of the box, and the SHA-256
 * digest of the password serves as its key. Unsealing reads the same layout back.
 */
#include "platform/encoding/crypto.h"

#include <sodium.h>

#include "platform/service_error.h"

namespace pelora::Crypto {
namespace {

constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
constexpr std::string_view kTokenAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

void EnsureStarted() {
    // A negative result alone means failure; a repeated call returns 1 and changes nothing, so
    // each entry point may call this.
    if (sodium_init() < 0) throw ServiceError("The system offers no secure random source");
}

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, so it is swapped for a valid address that is never
    // read, its size being 0.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    EnsureStarted();
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Out(digest), In(bytes), bytes.size());
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The extra byte is the terminating zero that libsodium writes. It lands on the string's own
    // terminator, so the text keeps two digits a byte.
    sodium_bin2hex(text.data(), text.size() + 1, In(bytes), bytes.size());
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // The computed length counts the terminating zero, which the string already holds beyond its
    // size. Three bytes give 5 - 1 = 4 characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, In(bytes), bytes.size(), kBase64Variant);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    if (sodium_base642bin(Out(bytes), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          kBase64Variant) != 0) {
        return std::nullopt;
    }
    // The buffer starts as long as the text, which is more than decoding needs; four characters
    // yield at most three bytes.
    bytes.resize(size);
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    EnsureStarted();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string RandomToken(std::size_t length) {
    EnsureStarted();
    std::string token(length, '\0');
    // The uniform draw avoids the bias towards early letters that a plain remainder of a random
    // byte would have with 62 choices.
    for (char& letter : token) letter = kTokenAlphabet[randombytes_uniform(kTokenAlphabet.size())];
    return token;
}

std::string Fingerprint(std::string_view token) {
    return ToHex(Sha256(token));
}

std::string HashPassword(std::string_view password) {
    EnsureStarted();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw ServiceError("Not enough memory to hash a password");
    }
    // The text is zero-terminated and carries its own salt and cost settings, so checking a
    // password later needs nothing else.
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    EnsureStarted();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// The password of a sealed text is a setting of the installation, not a person's secret, so a slow key derivation
// would buy nothing and cost a frame.
std::string Seal(std::string_view bytes, std::string_view password) {
    std::string sealed = RandomBytes(crypto_secretbox_NONCEBYTES);
    sealed.resize(kSealOverhead + bytes.size());
    // The layout is nonce, authentication tag, then cipher text: 24 + 16 + n bytes. The temporary
    // digest lives until the whole call ends, so the key pointer stays valid.
    crypto_secretbox_easy(Out(sealed) + crypto_secretbox_NONCEBYTES, In(bytes), bytes.size(), In(sealed),
                          In(Sha256(password)));
    return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view password) {
    // A sealed empty text is exactly 40 bytes long and opens to an empty string, which differs
    // from no result. Anything shorter would make the subtraction below wrap around.
    if (sealed.size() < kSealOverhead) return std::nullopt;
    const std::string_view box = sealed.substr(crypto_secretbox_NONCEBYTES);
    std::string bytes(sealed.size() - kSealOverhead, '\0');
    if (crypto_secretbox_open_easy(Out(bytes), In(box), box.size(), In(sealed), In(Sha256(password))) != 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pelora::Crypto
