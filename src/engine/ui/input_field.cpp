/*
 * Edits a line of code points at a caret and shows it through a label that slides under a mask.
 * Typing, deleting and SetText all go through Replace, which filters, limits and inserts, then
 * moves the caret and raises the change event. MoveCaret leads on to Show and PlaceCaret, so
 * label, slide and caret bar follow from the text and the caret index. Input holds the focus; the
 * field asks it instead of keeping a flag.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace pelora {
namespace {

constexpr char32_t kMaskDot = U'•';
constexpr float kBlinkPeriod = 1;
/// Keeps the whole width of the caret inside the mask.
constexpr float kCaretRoom = 4;

// Covers line breaks and tabs too, so pasted text stays on one line.
bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

std::string InputField::Text() const {
    return EncodeUtf8(text_);
}

void InputField::SetText(std::string_view text) {
    Replace(0, text_.size(), text);
}

bool InputField::Focused() const {
    return Input::Ins().HasFocus(*this);
}

void InputField::Focus() {
    if (!AcceptsPress()) return;
    Input::Ins().SetFocus(*this);
    // Comes after SetFocus, since PlaceCaret scrolls to the caret only in a focused field.
    MoveCaret(text_.size());
}

void InputField::OnEnable() {
    // What the player types is shown as it is, on one line.
    label->SetRichText(false);
    label->style.align = TextAlign::Left;
    label->style.wrap = false;
    label->style.shrinkToFit = false;
    if (caret) caret->SetActive(false);
    Show();
}

void InputField::OnUpdate() {
    if (!Focused()) return;
    if (!AcceptsPress()) return Input::Ins().ClearFocus();
    // The bar shows in the first half of each period, counted from the last caret move, so it
    // stays visible during steady typing.
    if (caret) caret->SetActive(std::fmod(Time::Unscaled() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (Focused()) Input::Ins().ClearFocus();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // Found before Focus, which moves the caret to the end and may slide the label away from under
    // the pointer.
    const int index = label->CaretIndexAt(label->GetNode().WorldToLocal(event.position));
    Focus();
    MoveCaret(index);
}

void InputField::OnKey(KeyboardKey key) {
    switch (key) {
        case KeyboardKey::Backspace:
            // The index is unsigned, so at 0 the subtraction would wrap around.
            if (caretIndex_ > 0) Replace(caretIndex_ - 1, 1, {});
            break;
        // At the end of the text this erases nothing.
        case KeyboardKey::Delete: Replace(caretIndex_, 1, {}); break;
        case KeyboardKey::Left: MoveCaret(caretIndex_ > 0 ? caretIndex_ - 1 : 0); break;
        case KeyboardKey::Right: MoveCaret(caretIndex_ + 1); break;
        case KeyboardKey::Home: MoveCaret(0); break;
        case KeyboardKey::End: MoveCaret(text_.size()); break;
        case KeyboardKey::Escape: Input::Ins().ClearFocus(); break;
        case KeyboardKey::Enter:
            Input::Ins().ClearFocus();
            onSubmit(Text());
            break;
        default: break;
    }
}

void InputField::OnText(std::string_view text) {
    Replace(caretIndex_, 0, text);
}

void InputField::OnFocusLost() {
    if (caret) caret->SetActive(false);
    // Without focus the slide becomes 0, so the start of the text comes back into view.
    Show();
    onEndEdit(Text());
}

// `from` must not exceed the length of the text, or erase throws; the callers pass 0 or a place up
// to the caret.
void InputField::Replace(std::size_t from, std::size_t count, std::string_view text) {
    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, IsControlCharacter);

    const std::u32string before = text_;
    text_.erase(from, count);
    // The limit counts what is left after the erasure: with a limit of 10 and 9 characters left,
    // "abc" adds "a". The inner max keeps a negative remainder from turning into a huge unsigned
    // count.
    if (characterLimit > 0) added = added.substr(0, std::max(0, characterLimit - static_cast<int>(text_.size())));
    text_.insert(from, added);

    MoveCaret(from + added.size());
    // Raised last, when text, caret and label already agree, so a handler may set the text again.
    if (text_ != before) onValueChanged(Text());
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex_ = std::min(index, text_.size());
    caretMovedAt_ = Time::Unscaled();
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    // One dot for each code point, so a caret index means the same place in the masked text.
    label->SetText(EncodeUtf8(masked ? std::u32string(text_.size(), kMaskDot) : text_));
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Node& line = label->GetNode();
    const Rect box = line.LocalRect();
    const auto caretAt = [&](std::size_t index) { return label->CaretAt(static_cast<int>(index)).Center(); };

    // As little as keeps the caret in view, and never so far as to leave room at the right.
    float slide = 0;
    if (Focused()) {
        const float x = caretAt(caretIndex_).x;
        // With a box from 0 to 100 and text ending at 150, a caret at the end gives a slide of 54.
        // Moved to 30, it brings the slide down to 30, which puts the caret at the left edge.
        slide = std::min({slide_, x - box.min.x, caretAt(text_.size()).x + kCaretRoom - box.max.x});
        slide = std::max({slide, x + kCaretRoom - box.max.x, 0.0f});
    }
    line.SetAnchoredPosition(line.AnchoredPosition() + Vec2{slide_ - slide, 0});
    slide_ = slide;
    // Placed after the label has moved, since the caret is not below the label and does not move
    // along.
    if (caret && Focused()) caret->SetPosition(line.LocalToWorld(caretAt(caretIndex_)));
}

}  // namespace pelora
