/*
 * Carries clipboard text and opened addresses to the desktop under real access, and keeps them in
 * memory otherwise.
 */
#include "platform/local/local_device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/desktop/desktop.h"
#include "platform/encoding/url.h"

namespace pelora {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http", "https", "mailto", "market"};

}  // namespace

void LocalClipboard::SetText(const std::string& text) {
    if (access_ == DesktopAccess::Real) return Desktop::SetClipboardText(text);
    text_ = text;
}

std::string LocalClipboard::Text() const {
    return access_ == DesktopAccess::Real ? Desktop::ClipboardText() : text_;
}

void LocalAddressOpener::Open(const std::string& address) {
    // Escaped first, so that the check, the log, the list and the desktop all see the same text.
    const std::string escaped = EscapeIllegalBytes(address);
    if (std::ranges::count(kOpenableSchemes, Url::Parse(escaped).scheme) == 0) {
        Log::Warning("\"{}\" is not an address that the game opens", escaped);
        return;
    }
    // Noted under either access, but a refused scheme such as "file" never gets here.
    opened_.Add(escaped);
    if (access_ == DesktopAccess::Real) Desktop::OpenAddress(escaped);
}

}  // namespace pelora
