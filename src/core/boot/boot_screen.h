#pragma once

#include <string>

#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "foundation/timing/tick_interval.h"

namespace pelora {

/// Shows the boot's status messages. With `useDotAnim`, the `TickInterval` on its node counts dots after the text.
class BootStatusNode : public Component {
public:
    void OnFirstFrame() override;

    std::string statusEvent;
    /// The first label below the node unless it is given.
    Handle<Label> statusText;
    bool useDotAnim = true;

private:
    void Show(const std::string& status);
    void OnTick();

    std::string text_;
    LoadingDots dots_;
};

/// Shows the boot's progress messages.
class BootProgressNode : public Component {
public:
    void OnFirstFrame() override;

    std::string progressEvent;
    Handle<ProgressIndicator> progressor;
};

}  // namespace pelora
