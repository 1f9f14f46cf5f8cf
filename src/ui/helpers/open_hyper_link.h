#pragma once

#include <optional>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/text/label.h"

namespace pelora {

/// Makes the links in the label on its node work: "<link=ADDRESS>" lights up under the pointer and opens on a click.
class OpenHyperLink : public Component, public PressHandler {
public:
    /// Gives each character of a link the colour for its place in the link, and returns the colours that they had.
    std::vector<Color> SetLinkToColor(int linkIndex, const std::function<Color(int)>& colorAt);

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool doesColorChangeOnHover = true;
    Color hoverColor = Color::Hex(0x3C78FF);

private:
    Handle<Label> label_;
    std::optional<int> currentLink_;
    std::vector<Color> originalColors_;
    /// The text that the current link is in: a new one has other links, and its own colours again.
    std::string text_;
};

}  // namespace pelora
