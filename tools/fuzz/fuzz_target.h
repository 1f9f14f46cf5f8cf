#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelora::fuzz {

/// The readers of one kind of outside input, with real samples of what they read. An input is a reader's name, a line
/// break, and the bytes for that reader.
///
/// A reader may refuse its bytes. It is a fault when it throws, hangs, trips a sanitizer, or leaves an exception for
/// the world to catch. A target may hold a world, so there is one at a time.
class Target {
public:
    using Reader = std::function<void(const std::string& bytes)>;

    void Add(const std::string& name, Reader reader) { readers_[name] = std::move(reader); }
    void AddSample(const std::string& name, const std::string& bytes) { samples_.push_back(name + '\n' + bytes); }

    const std::vector<std::string>& Samples() const { return samples_; }

    /// Answers whether the input named a reader.
    bool Feed(std::string_view input) const;

private:
    std::map<std::string, Reader, std::less<>> readers_;
    std::vector<std::string> samples_;
};

/// Runs `read`, which may refuse its bytes by throwing one of `Refusals`. Anything else that it throws goes on, as a
/// fault.
template <class Refusal, class... Refusals, class Read>
void Refusable(const Read& read) {
    try {
        if constexpr (sizeof...(Refusals) == 0) {
            read();
        } else {
            Refusable<Refusals...>(read);
        }
    } catch (const Refusal&) {
        return;
    }
}

Target SaveEntries();
Target ContentFiles();
Target WebReplies();
Target NativeMessages();
Target RichTexts();

struct NamedTarget {
    std::string_view name;
    Target (*make)();
};

inline constexpr NamedTarget kTargets[] = {
    {"saves", SaveEntries},     {"content", ContentFiles}, {"web", WebReplies},
    {"native", NativeMessages}, {"text", RichTexts},
};

}  // namespace pelora::fuzz
