#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace pelora {

/// The engine's log, written to standard error. The log switch silences all but errors and exceptions. A message
/// often holds what came from outside (a link, a name, a server's answer), so each is printed as one line, with its
/// control characters escaped: none can move the cursor of a terminal, clear it, or begin a line of its own.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string text);

/// `text` as it is printed: line breaks, tabs and the other controls as `\n`, `\r`, `\t`, `\x1b` or `\u009b`.
std::string Escaped(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs and counts an exception that nobody handled. The game goes on; a test fails.
void Exception(const std::exception_ptr& error);
int ExceptionCount();

bool Enabled();
void SetEnabled(bool enabled);

/// Whether anything is printed at all. Tests turn it off and read the history instead.
void SetPrinting(bool printing);

/// The latest lines, also those that were not printed.
const std::deque<Line>& History();

}  // namespace Log

/// The message of an exception.
std::string Describe(const std::exception_ptr& error);

/// Calls something whose failure must not stop the frame. Answers whether it went well.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

}  // namespace pelora
