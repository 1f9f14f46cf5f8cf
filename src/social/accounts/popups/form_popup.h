#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "ui/bases/base_popup.h"

namespace pelora {

class InfoPopup;

/// A popup of fields to fill in, with a line that says for a moment what is wrong with them. Every showing is a fresh
/// copy, so its fields start empty and no password outlasts it.
class FormPopup : public BasePopup {
public:
    static constexpr double kErrorSeconds = 3;

    void SetError(std::string message);

    Handle<Label> errorText;

protected:
    /// Gives `holds`, and shows the term as the error when that is false.
    bool Check(bool holds, const std::string& term);
    static InfoPopup& Tell(const std::string& term);

private:
    Tween errorDT_;
};

/// A form that cannot be sent again, or left, while the backend works on it.
class RequestPopup : public FormPopup {
public:
    Handle<Button> backButton;

protected:
    void SetBusy(Button& sendButton, bool busy) const;
    /// The form closes when the player has read it.
    void TellAndClose(const std::string& term);
};

}  // namespace pelora
