#pragma once

#include "platform/device.h"
#include "platform/local/recent.h"

namespace pelora {

/// Whether the clipboard and opened addresses reach the player's desktop, or stay inside the game.
enum class DesktopAccess { Isolated, Real };

class LocalClipboard : public SystemClipboard {
public:
    using Interface = SystemClipboard;

    explicit LocalClipboard(DesktopAccess access) : access_(access) {}

    void SetText(const std::string& text) override;
    std::string Text() const override;

private:
    DesktopAccess access_;
    std::string text_;
};

class LocalAddressOpener : public AddressOpener {
public:
    using Interface = AddressOpener;

    explicit LocalAddressOpener(DesktopAccess access) : access_(access) {}

    void Open(const std::string& address) override;
    const std::deque<std::string>& Opened() const { return opened_.Items(); }

private:
    DesktopAccess access_;
    Recent<std::string> opened_;
};

/// A desktop has no motor, so the patterns are only noted.
class LocalHaptics : public Haptics {
public:
    using Interface = Haptics;

    void Play(HapticType type) override {
        if (type != HapticType::None) played_.Add(type);
    }
    const std::deque<HapticType>& Played() const { return played_.Items(); }

private:
    Recent<HapticType> played_;
};

}  // namespace pelora
