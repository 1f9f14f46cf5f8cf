#pragma once

#include <string>

namespace pelora {

/// The text that the player's programs share.
class SystemClipboard {
public:
    virtual ~SystemClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

/// Shows a web page, a store page or a new e-mail outside the game. Addresses may come from a server, so any other
/// kind is refused with a warning.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    virtual void Open(const std::string& address) = 0;
};

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticType type) = 0;
};

}  // namespace pelora
