/*
 * Connects a chosen target to libFuzzer. LLVMFuzzerInitialize picks the target from the flags
 * before any input arrives and can write its samples to a folder; after that each input goes to
 * Feed, and new inputs come from Mutate.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "fuzz/fuzz_target.h"
#include "fuzz/json_mutation.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace pelora::fuzz {
namespace {

/// libFuzzer calls plain functions, and ends the process itself; so the target is a global, and is never destroyed.
const Target* chosen = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// libFuzzer leaves flags with two dashes alone.
std::string_view Flag(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

void Choose(std::span<char*> arguments) {
    // A missing flag gives an empty name, which matches no target and so also ends in the usage
    // text.
    const auto named = std::ranges::find(kTargets, Flag(arguments, "--target="), &NamedTarget::name);
    if (named == std::end(kTargets)) {
        fmt::print(stderr, "usage: halfdozen-fuzz --target=NAME [--samples=DIR] [libFuzzer's flags and folders]\n");
        std::exit(EXIT_FAILURE);
    }
    chosen = new Target(named->make());

    const std::filesystem::path folder = Flag(arguments, "--samples=");
    if (folder.empty()) return;
    // Files are numbered from sample-1. The folder has to exist already, as std::ofstream does not
    // create one.
    for (int number = 0; const std::string& sample : chosen->Samples()) {
        std::ofstream(folder / fmt::format("sample-{}", ++number), std::ios::binary) << sample;
    }
}

/// Leaves the reader's name as it is.
std::size_t Mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // For "web", a line break and "{}" this is 4. Without a line break, npos + 1 wraps round to 0,
    // and the whole input is changed.
    const std::size_t start = input.find('\n') + 1;
    if (start >= maxSize) return size;
    // One seed in four goes to libFuzzer's own byte changes, as do bytes that are not JSON and
    // results that would not fit into maxSize.
    const auto json = seed % 4 == 0 ? std::nullopt : MutateJson(input.substr(start), seed);
    if (!json || start + json->size() > maxSize) {
        return start + LLVMFuzzerMutate(data + start, size - start, maxSize - start);
    }
    std::ranges::copy(*json, data + start);
    return start + json->size();
}

}  // namespace
}  // namespace pelora::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pelora::fuzz::Choose({*argv, *argv + *argc});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The -1 tells libFuzzer to keep an input that names no reader out of its corpus.
    return pelora::fuzz::chosen->Feed({reinterpret_cast<const char*>(data), size}) ? 0 : -1;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return pelora::fuzz::Mutate(data, size, maxSize, seed);
}
