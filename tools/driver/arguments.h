#pragma once

#include <string>
#include <string_view>

namespace pelora {

/// The words of a command, taken from left to right. Each reader throws when its word is missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool Empty() const { return Peek().empty(); }
    std::string_view Peek() const;
    bool NextIsNumber() const;

    std::string Word();
    double Number();
    int Int();

    /// Everything that is left, blanks inside included.
    std::string Rest();

    /// Throws when anything is left.
    void End() const;

private:
    std::string_view rest_;
};

}  // namespace pelora
