/*
 * Puts text and link on the clipboard as one message and reports a `ServiceError` as `NotShared`
 * rather than passing it on.
 */
#include "platform/local/local_share_sheet.h"

#include "platform/local/faults.h"

namespace pelora {

Task<ShareReport> LocalShareSheet::Share(std::string text, std::string url, ShareTarget /*target*/) {
    // "Hi" and "link" give "Hi link"; with either one empty no space is added.
    const std::string message = text + (text.empty() || url.empty() ? "" : " ") + url;
    try {
        co_await Faults::Ins().Serve("share", [this, message] { clipboard_.SetText(message); });
        co_return ShareReport{ShareResult::Shared, "clipboard"};
    } catch (const ServiceError&) {
        co_return ShareReport{ShareResult::NotShared};
    }
}

}  // namespace pelora
