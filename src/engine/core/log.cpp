/*
 * Turns messages into single escaped lines on standard error and keeps the latest in the book of
 * the current World. Write is the funnel: exceptions reach it through Describe, and it decides on
 * printing, counts exceptions and then stores the raw text. Escaping happens in Print, so the
 * history holds messages unescaped.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/world.h"

namespace pelora {
namespace {

constexpr size_t kHistoryLength = 500;
// Indexed by the value of Level, so the order here must follow the enum.
constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};

detail::LogBook& Book() {
    return World::Current().Logs();
}

void Print(Log::Level level, const std::string& text) {
    const std::string line = Log::Escaped(text);
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
}

/// With the log off a player reads it, and needs to be told only once of a trouble that lasts.
bool IsWorthPrinting(Log::Level level, const std::string& text) {
    if (Book().enabled || level == Log::Level::Exception) return true;
    // A repeat is found by text alone, whatever its level, and just among the lines still held; an
    // error that has dropped out of the history is printed again.
    return level == Log::Level::Error && std::ranges::count(Book().history, text, &Log::Line::text) == 0;
}

}  // namespace

std::string Log::Escaped(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Unsigned, because where char is signed, bytes from 0x80 up would be negative and pass
        // for controls below 0x20.
        const auto byte = static_cast<unsigned char>(text[at]);
        // The controls of the second set come in two bytes of UTF-8, the first of which is 0xC2.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next < 0xA0) {
            line += fmt::format("\\u{:04x}", next);
            ++at;
        } else if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            line += fmt::format("\\x{:02x}", byte);
        } else {
            line += static_cast<char>(byte);
        }
    }
    return line;
}

void Log::Write(Level level, std::string text) {
    // Without a world there is no book, so the message is printed whatever the switches say, and
    // is neither stored nor counted.
    if (!World::Exists()) return Print(level, text);

    detail::LogBook& book = Book();
    // Must come before the push below, or an error would find itself in the history and count as a
    // repeat.
    if (book.printing && IsWorthPrinting(level, text)) Print(level, text);
    if (level == Level::Exception) ++book.exceptions;
    if (book.history.size() == kHistoryLength) book.history.pop_front();
    book.history.push_back({level, std::move(text)});
}

void Log::Exception(const std::exception_ptr& error) {
    Write(Level::Exception, Describe(error));
}
int Log::ExceptionCount() {
    return Book().exceptions;
}
bool Log::Enabled() {
    return Book().enabled;
}
void Log::SetEnabled(bool enabled) {
    Book().enabled = enabled;
}
void Log::SetPrinting(bool printing) {
    Book().printing = printing;
}
const std::deque<Log::Line>& Log::History() {
    return Book().history;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace pelora
