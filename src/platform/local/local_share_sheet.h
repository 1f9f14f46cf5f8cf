#pragma once

#include "engine/core/owner.h"
#include "platform/device.h"
#include "platform/share_sheet.h"

namespace pelora {

/// A desktop has no sheet and no messenger, so what is shared goes to the clipboard. Calls: "share".
class LocalShareSheet : public ShareSheet, public Owner {
public:
    using Interface = ShareSheet;

    explicit LocalShareSheet(SystemClipboard& clipboard) : clipboard_(clipboard) {}

    bool HasTarget(ShareTarget target) const override { return target == ShareTarget::Any; }
    Task<ShareReport> Share(std::string text, std::string url, ShareTarget target) override;

private:
    SystemClipboard& clipboard_;
};

}  // namespace pelora
