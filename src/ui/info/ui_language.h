#pragma once

#include "definitions/settings/global_config.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// One language of the list.
class UILanguageButton : public BaseUIData<Language> {
public:
    const Language& GetLanguage() const { return language_; }
    void SetData(const Language& language) override;

    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

    void OnFirstFrame() override;

    Handle<Button> button;
    Handle<Label> nameText;
    /// Optional; shown while it is selected.
    Handle<Node> highlightNode;
    Callback<UILanguageButton&> onClick;

private:
    Language language_;
    bool selected_ = false;
};

/// The configured languages, headed by the one in force. A tap only highlights one; `Confirm` switches to it.
/// When the stored language is not among them, none is highlighted at first.
class UILanguageScroller : public Component {
public:
    void OnLanguageSelected(UILanguageButton& languageButton);
    void Confirm();

    void OnFirstFrame() override;

    Handle<ScrollView> scrollRect;
    /// Holds one button to begin with. The scroll view's content, unless the layout names another node.
    Handle<Node> container;

private:
    UIListContainer<Language, UILanguageButton> listContainer_;
    Handle<UILanguageButton> newLanguageButton_;
    Handle<UILanguageButton> selectedButton_;
};

}  // namespace pelora
