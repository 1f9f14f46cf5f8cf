#pragma once

#include <string>

#include "engine/text/label.h"
#include "ui/bases/base_popup.h"

namespace pelora {

/// Tells the player one thing, over whatever is showing.
class InfoPopup : public BasePopup {
public:
    static constexpr char kName[] = "Info";

    static InfoPopup& Show(std::string content) {
        return ShowWithParamsAndMethod<InfoPopup>(kName, PopupShowMethod::NO_QUEUE, {std::move(content)});
    }

    void SetParams(const ScreenParams& params) override { infoText->SetText(std::any_cast<std::string>(params.at(0))); }

    Handle<Label> infoText;
};

}  // namespace pelora
