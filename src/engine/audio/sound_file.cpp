/*
 * Works out how long a sound file plays from a few header fields. `SoundFileDuration` picks the
 * format by the first four bytes. `WavDuration` or `OggDuration` then reads an amount and a rate
 * through `FileBytes`, and `Seconds` divides them.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace pelora {
namespace {

/// Reads pieces of a file; whatever lies outside it is simply left out.
class FileBytes {
public:
    // Opens at the end, so that `tellg` gives the size; a file that does not open keeps size 0 and
    // yields no bytes.
    explicit FileBytes(const std::filesystem::path& file) : stream_(file, std::ios::binary | std::ios::ate) {
        if (stream_) size_ = stream_.tellg();
    }

    std::uint64_t Size() const { return size_; }

    std::string Text(std::uint64_t offset, std::uint64_t length) {
        // Must come first, or `size_ - offset` could wrap round.
        if (offset >= size_) return {};
        std::string bytes(std::min(length, size_ - offset), '\0');
        stream_.seekg(offset).read(bytes.data(), bytes.size());
        return bytes;
    }

    std::uint64_t LittleEndian(std::uint64_t offset, int length) {
        std::uint64_t value = 0;
        int shift = 0;
        for (const unsigned char byte : Text(offset, length)) {
            // The bytes 44 AC 00 00 give 0x44 + 0xAC * 256 = 44100.
            value |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

private:
    std::ifstream stream_;
    std::uint64_t size_ = 0;
};

std::optional<double> Seconds(std::uint64_t amount, std::uint64_t perSecond) {
    if (perSecond == 0) return std::nullopt;
    return static_cast<double>(amount) / perSecond;
}

std::optional<double> WavDuration(FileBytes& file) {
    constexpr int kFileHeader = 12;
    constexpr int kChunkHeader = 8;
    constexpr int kByteRateInFormat = 8;

    std::uint64_t byteRate = 0;
    for (std::uint64_t at = kFileHeader; at + kChunkHeader <= file.Size();) {
        const std::string name = file.Text(at, 4);
        const std::uint64_t length = file.LittleEndian(at + 4, 4);
        at += kChunkHeader;
        if (name == "fmt ") byteRate = file.LittleEndian(at + kByteRateInFormat, 4);
        // 352800 bytes at 176400 a second are 2 seconds. A length beyond the file is cut to what
        // is there, and a rate still 0 gives nothing.
        if (name == "data") return Seconds(std::min(length, file.Size() - at), byteRate);
        // Chunks are padded to an even length: 5 bytes take up 6.
        at += length + length % 2;
    }
    return std::nullopt;
}

/// The first page names the sample rate, and the last page says how many samples lie before its end.
std::optional<double> OggDuration(FileBytes& file) {
    constexpr int kFirstPacket = 28;
    constexpr int kRateInPacket = 12;
    constexpr int kPositionInPage = 6;
    constexpr std::uint64_t kLongestPage = 65307;

    if (file.Text(kFirstPacket, 7) != "\x01vorbis") return std::nullopt;
    // A page has at most 65307 bytes, so the last one begins within this tail; a shorter file is
    // read from 0.
    const std::uint64_t tail = file.Size() - std::min(file.Size(), kLongestPage);
    const std::size_t lastPage = file.Text(tail, kLongestPage).rfind("OggS");
    if (lastPage == std::string::npos) return std::nullopt;
    return Seconds(file.LittleEndian(tail + lastPage + kPositionInPage, 8),
                   file.LittleEndian(kFirstPacket + kRateInPacket, 4));
}

}  // namespace

std::optional<double> SoundFileDuration(const std::filesystem::path& file) {
    FileBytes bytes(file);
    const std::string magic = bytes.Text(0, 4);
    if (magic == "RIFF") return WavDuration(bytes);
    if (magic == "OggS") return OggDuration(bytes);
    return std::nullopt;
}

}  // namespace pelora
