/*
 * Fills a list with one button for each configured language and tracks two of them: the one
 * highlighted now and the one last confirmed. Taps move only the first; `Confirm` applies its
 * language, stores it and lets the second catch up.
 */
#include "ui/info/ui_language.h"

#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {

void UILanguageButton::SetData(const Language& language) {
    language_ = language;
    SetPartTerm(nameText, language.text);
}

void UILanguageButton::SetSelected(bool selected) {
    selected_ = selected;
    ShowPart(highlightNode, selected);
}

void UILanguageButton::OnFirstFrame() {
    if (button) button->onClick.Add(*this, [this] { onClick(*this); });
    // Brings the highlight in line with a selection that may have been made before the first
    // frame.
    SetSelected(selected_);
}

void UILanguageScroller::OnLanguageSelected(UILanguageButton& languageButton) {
    if (newLanguageButton_) newLanguageButton_->SetSelected(false);
    newLanguageButton_ = languageButton;
    languageButton.SetSelected(true);
}

void UILanguageScroller::Confirm() {
    // Also covers the case where no language matched and none was tapped: both handles are empty,
    // and the code below would dereference one.
    if (newLanguageButton_ == selectedButton_) return;
    const std::string& code = newLanguageButton_->GetLanguage().code;
    Localization::Ins().SetLanguage(code);
    UserData::SetLanguage(code);
    selectedButton_ = newLanguageButton_;
}

void UILanguageScroller::OnFirstFrame() {
    if (!container) container = scrollRect->content;
    listContainer_.SetList(container, GlobalConfig::Ins().languages, [this](UILanguageButton& button) {
        button.onClick = {this, &UILanguageScroller::OnLanguageSelected};
        // The container calls this after `SetData`, so the button already knows its language. The
        // first match wins if a code occurs twice.
        if (!selectedButton_ && button.GetLanguage().code == UserData::Language()) selectedButton_ = button;
    });
    if (!selectedButton_) return;
    OnLanguageSelected(*selectedButton_);
    // Moved only after the list is bound, so the order of the children does not change while rows
    // are being made.
    selectedButton_->GetNode().SetAsFirstSibling();
}

}  // namespace pelora
