#pragma once

#include <string>

#include "engine/ui/control.h"

namespace pelora {

class Label;

/// One line of text that the player edits. A click gives it the keyboard; Enter, Escape or a press elsewhere ends that.
class InputField : public Control, public KeyboardHandler {
public:
    std::string Text() const;
    /// Drops control characters and what exceeds the limit, and raises `onValueChanged` when that is a change.
    void SetText(std::string_view text);

    bool Focused() const;
    void Focus();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(KeyboardKey key) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override;

    /// Shows the text. It should fill a parent with a mask, for it slides to keep the caret in view.
    Handle<Label> label;
    /// Optional; shown while the text is empty.
    Handle<Node> placeholder;
    /// Optional; a thin bar, a sibling of the label, which the field moves and blinks.
    Handle<Node> caret;

    /// Shows a dot for each character.
    bool masked = false;
    /// In code points; 0 is no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    /// The field has lost the keyboard.
    Event<const std::string&> onEndEdit;
    /// The player has pressed Enter.
    Event<const std::string&> onSubmit;

private:
    void Replace(std::size_t from, std::size_t count, std::string_view text);
    void MoveCaret(std::size_t index);
    void Show();
    void PlaceCaret();

    std::u32string text_;
    std::size_t caretIndex_ = 0;
    float slide_ = 0;
    double caretMovedAt_ = 0;
};

}  // namespace pelora
