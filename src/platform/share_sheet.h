#pragma once

#include <string>
#include <string_view>

#include "engine/routines/task.h"

namespace pelora {

enum class ShareTarget { Any, Messenger };

enum class ShareResult { Shared, NotShared };
constexpr std::string_view EnumNames(ShareResult) {
    return "Shared, NotShared";
}

struct ShareReport {
    ShareResult result;
    /// Where the player sent it.
    std::string target;
};

/// Lets the player hand a text and an address to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool HasTarget(ShareTarget target) const = 0;
    /// Never fails: the report says what became of it.
    virtual Task<ShareReport> Share(std::string text, std::string url, ShareTarget target) = 0;
};

}  // namespace pelora
