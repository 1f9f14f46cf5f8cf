/*
 * Gives the account forms their short-lived error line, their message popup and the lock on their
 * buttons during a request.
 */
#include "social/accounts/popups/form_popup.h"

#include "foundation/helpers/string_ext.h"
#include "social/accounts/popups/info_popup.h"

namespace pelora {

void FormPopup::SetError(std::string message) {
    // Otherwise the old timer would clear the new message early: errors at 0 and 2 seconds would
    // both vanish at 3, not 5.
    errorDT_.Kill();
    errorText->SetText(std::move(message));
    errorDT_ = DelayedCall(*this, kErrorSeconds, [this] { errorText->SetText({}); });
}

bool FormPopup::Check(bool holds, const std::string& term) {
    if (!holds) SetError(StringExt::ToLocalized(term));
    return holds;
}

InfoPopup& FormPopup::Tell(const std::string& term) {
    return InfoPopup::Show(StringExt::ToLocalized(term));
}

void RequestPopup::SetBusy(Button& sendButton, bool busy) const {
    sendButton.SetInteractable(!busy);
    backButton->SetInteractable(!busy);
}

void RequestPopup::TellAndClose(const std::string& term) {
    Tell(term).onHide.Add(this, &RequestPopup::Hide);
}

}  // namespace pelora
