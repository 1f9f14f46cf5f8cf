/*
 * Encrypts text in place as a ring of 32-bit words and carries the result as Base64. Encryption
 * packs the bytes, appends their length and runs the rounds forwards; decryption runs the same
 * mixing backwards and uses the recovered length to cut off the padding. Both directions share one
 * mixing function, which depends only on the round number, the key and the current neighbours.
 */
#include "platform/encoding/xxtea.h"

#include <cstdint>
#include <vector>

#include "platform/encoding/crypto.h"

namespace pelora::Xxtea {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kKeyWords = 4;

std::size_t WordsFor(std::size_t bytes) {
    // Rounds up: 5 bytes need (5 + 3) / 4 = 2 words.
    return (bytes + kWordSize - 1) / kWordSize;
}

/// Cuts the bytes, or pads them with zeros, to `count` words.
Words Pack(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t i = 0; i < bytes.size() && i / kWordSize < count; ++i) {
        // The cast to an unsigned byte keeps values from 0x80 up from spreading set bits over the
        // rest of the word.
        words[i / kWordSize] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % kWordSize * 8);
    }
    return words;
}

std::string Unpack(const Words& words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / kWordSize] >> (i % kWordSize * 8));
    return bytes;
}

std::uint32_t Rounds(const Words& block) {
    // Short blocks get more rounds: 2 words take 32, 3 take 23, and more than 52 take 6.
    return 6 + 52 / block.size();
}

/// What a round adds to the word at `index`, made of its two neighbours in the ring.
std::uint32_t Mix(const Words& block, std::size_t index, const Words& key, std::uint32_t round) {
    // The product wraps at 32 bits, which equals adding the constant once a round, so decryption
    // can start at the last round directly.
    const std::uint32_t sum = round * kDelta;
    const std::uint32_t before = block[(index + block.size() - 1) % block.size()];
    const std::uint32_t after = block[(index + 1) % block.size()];
    const std::uint32_t shifted = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
    return shifted ^ ((sum ^ after) + (key[(index ^ (sum >> 2)) % kKeyWords] ^ before));
}

}  // namespace

std::string EncryptToBase64(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = Pack(key, kKeyWords);
    Words block = Pack(plain, WordsFor(plain.size()));
    // The length makes the block at least two words long. A text of 5 bytes becomes 3 words, or 12
    // bytes, and 16 characters of Base64.
    block.push_back(plain.size());
    for (std::uint32_t round = 1; round <= Rounds(block); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += Mix(block, i, keyWords, round);
    }
    return Crypto::ToBase64(Unpack(block, block.size() * kWordSize));
}

std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key) {
    if (base64.empty()) return "";
    const std::optional<std::string> cipher = Crypto::FromBase64(base64);
    if (!cipher || cipher->size() < 2 * kWordSize || cipher->size() % kWordSize != 0) return std::nullopt;

    const Words keyWords = Pack(key, kKeyWords);
    Words block = Pack(*cipher, WordsFor(cipher->size()));
    for (std::uint32_t round = Rounds(block); round > 0; --round) {
        // Words are undone last to first, so that each one sees the same neighbours as when it was
        // changed.
        for (std::size_t i = block.size(); i-- > 0;) block[i] -= Mix(block, i, keyWords, round);
    }
    const std::size_t length = block.back();
    // The length must fit the block exactly: with 3 words only 5 to 8 pass. This also keeps
    // unpacking within the block.
    if (WordsFor(length) != block.size() - 1) return std::nullopt;
    return Unpack(block, length);
}

}  // namespace pelora::Xxtea
