/*
 * Drives buttons, sliders, text fields and dropdowns with simulated pointer and keyboard input.
 * Each control is built at the same rectangle, so a later one lies in front of an earlier one.
 * What the listeners hear is collected in vectors and compared as a whole, which checks the order
 * of events and the absence of extra ones.
 */
#include "engine/graphics/mask.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/input_test.h"

namespace pelora {
namespace {

using testing::ElementsAre;

// 400 wide and 100 high; the coordinates and sizes expected in the tests are worked out from it.
constexpr Rect kPlace{{100, 100}, {500, 200}};
constexpr Vec2 kElsewhere{900, 1500};

class ControlsTest : public InputTest {
protected:
    /// The control is wired before its hooks run, as in a layout.
    template <class T>
    T& AddControl(const std::function<void(T&, Node&)>& wire = [](T&, Node&) {}) {
        Node& node = AddRect(Screen(), "control", kPlace);
        // Inactive while the control is added and wired, so activation comes when its fields are
        // already set.
        node.SetActive(false);
        node.Add<HitArea>();
        T& control = node.Add<T>();
        wire(control, node);
        node.SetActive(true);
        return control;
    }

    InputField& AddField() {
        return AddControl<InputField>([](InputField& field, Node& node) {
            field.label = node.AddChild("text").Add<Label>();
            field.label->GetNode().Stretch();
            field.placeholder = node.AddChild("placeholder");
            field.caret = node.AddChild("caret");
        });
    }

    void Note(Event<>& event, std::string word) {
        event.Add(*this, [this, word] { heard.push_back(word); });
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonTellsItsListsInOrderAndThenTheHook) {
    auto& button = AddControl<Button>();
    button.category = "Shop";
    Note(button.onClick, "click");
    Note(button.onPlainClick, "plain");
    Note(button.onPointerDown, "down");
    Note(button.onPointerUp, "up");
    Button::OnAnyAction().Add(*this, [&](Button& source, ButtonAction action) {
        if (action == ButtonAction::Click) heard.push_back(source.category + "/" + source.Name());
    });

    Tap(button);
    // The exchange empties the list, so each check sees just the events since the one before.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "plain", "click", "Shop/control"));

    button.SetInteractable(false);
    // With the button disabled, these two calls together yield a single "click": neither the plain
    // list nor the hook for any action is told.
    button.Click();
    button.InvokeHandlers();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("click"));

    button.SetInteractable(true);
    // An exception in one list must not keep the next from running, and a click listener that
    // destroys the button must not keep the hook from being told.
    button.onPlainClick.Add(*this, [] { throw std::runtime_error("oops"); });
    button.onClick.Add(*this, [&] { button.GetNode().DestroyNow(); });
    ExpectExceptions();
    Tap(button);
    EXPECT_EQ(heard.back(), "Shop/control");
}

TEST_F(ControlsTest, AButtonNeverStaysPressedAndBlocksWhileDisabled) {
    // Created first, so it lies behind the other button. It must hear nothing, even from the tap
    // made while the front one is disabled.
    auto& behind = AddControl<Button>();
    auto& button = AddControl<Button>();
    Note(behind.onClick, "behind");
    Note(button.onClick, "click");
    std::vector<ControlState> states;
    button.onStateChanged.Add(*this, [&](ControlState state) { states.push_back(state); });

    PointerDown(kPlace.Center());
    button.SetInteractable(false);
    PointerUp(kPlace.Center());
    Tap(kPlace.Center());
    // Goes back to Normal and not to Pressed, although the pointer went down before the button was
    // disabled.
    button.SetInteractable(true);
    PointerDown(kPlace.Center());
    button.GetNode().SetActive(false);
    PointerUp(kPlace.Center());

    using enum ControlState;
    EXPECT_THAT(states, ElementsAre(Pressed, Disabled, Normal, Pressed, Normal));
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(Button::AllActive(), ElementsAre(&behind));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = AddControl<Slider>([](Slider& slider, Node& node) {
        slider.minValue = -80;
        slider.maxValue = 0;
        slider.handle = node.AddChild("handle");
        slider.fill = node.AddChild("fill");
    });
    std::vector<float> values;
    slider.onValueChanged.Add(*this, [&](float value) { values.push_back(value); });

    // 100 of 400 units is a quarter of the range, so the value is -80 + 0.25 * 80 = -60.
    PointerDown({200, 150});
    EXPECT_EQ(slider.handle->Position().x, 200);
    EXPECT_EQ(slider.fill->Size().x, 100);
    // The pointer has left the rectangle in y but the drag goes on. 205 gives -80 + 105 / 400 * 80
    // = -59; 900 is held at the maximum 0, and 950 changes nothing, so no further event comes.
    for (const float x : {205.0f, 900.0f, 950.0f}) PointerMove({x, 600});
    PointerUp({950, 600});
    // Held at the minimum of -80 without telling the listener.
    slider.SetValueWithoutNotify(-100);
    slider.SetInteractable(false);
    Drag({200, 150}, {400, 150});

    EXPECT_THAT(values, ElementsAre(-60, testing::FloatEq(-59), 0));
    EXPECT_EQ(slider.Value(), -80);
}

TEST_F(ControlsTest, AFieldEditsByCodePointWhileItHasTheKeyboard) {
    InputField& field = AddField();
    field.characterLimit = 5;
    field.onEndEdit.Add(*this, [&](const std::string& text) { heard.push_back("end " + text); });
    field.onSubmit.Add(*this, [&](const std::string& text) { heard.push_back("submit " + text); });
    // Nothing has the keyboard yet, so this text is dropped and the placeholder stays.
    Type("lost");
    EXPECT_TRUE(field.placeholder->ActiveSelf());

    Tap(field);
    // The line break is skipped and the limit counts code points, not bytes: "crème" is five,
    // though è takes two bytes in UTF-8.
    Type("cr\nème brûlée");
    EXPECT_EQ(field.Text(), "crème");
    EXPECT_FALSE(field.placeholder->ActiveSelf());
    using enum KeyboardKey;
    // Delete at the end and Backspace at the start do nothing. Two steps left put the caret after
    // è, which Backspace removes whole, leaving "crme"; Delete at the start then leaves "rme".
    for (const KeyboardKey key : {Delete, Left, Left, Backspace, Home, Backspace, Delete}) PressKey(key);
    // Three letters leave room for two more, so "<b" goes in at the start and ">" is dropped.
    Type("<b>");
    EXPECT_EQ(field.Text(), "<brme");

    PressKey(Enter);
    Tap(field);
    Tap(kElsewhere);
    PressKey(Backspace);
    // Enter ends the edit and then submits it; tapping elsewhere just ends it.
    EXPECT_THAT(heard, ElementsAre("end <brme", "submit <brme", "end <brme"));
    EXPECT_EQ(field.Text(), "<brme");
    EXPECT_FALSE(field.caret->ActiveSelf());
}

TEST_F(ControlsTest, AMaskedFieldHidesItsTextAndKeepsTheCaretInView) {
    InputField& field = AddField();
    field.masked = true;
    Tap(field);
    Type("pé");
    EXPECT_EQ(field.label->Text(), "••");

    Type(std::string(80, 'x'));
    // The text is far wider than the field, so it has to scroll: the caret stays within 10 units
    // of the right edge.
    EXPECT_NEAR(field.caret->Position().x, kPlace.max.x - 5, 5);
    PressKey(KeyboardKey::Home);
    EXPECT_NEAR(field.caret->Position().x, kPlace.min.x, 1);

    field.GetNode().SetActive(false);
    EXPECT_FALSE(field.Focused());
}

TEST_F(ControlsTest, ADropdownOffersItsOptionsOnScreenAndInFront) {
    auto& dropdown = AddControl<Dropdown>([](Dropdown& dropdown, Node& node) {
        // The control masks its own children, yet its open list must still be visible and tappable
        // outside the rectangle.
        node.Add<Mask>();
        dropdown.caption = node.AddChild("caption").Add<Label>();
        dropdown.listTemplate = {"list", [](Node& list) {
                                     list.SetSize({0, 300});
                                     list.Add<Mask>();
                                     Node& content = list.AddChild("content");
                                     content.Stretch();
                                     content.Add<VerticalLayoutGroup>().alignment = {0.5f, 1};
                                     // The height follows the options while the width is left
                                     // alone, which lets the content outgrow the list and scroll.
                                     content.Add<SizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
                                     list.Add<ScrollView>().content = content;
                                 }};
        dropdown.optionTemplate = {"option", [](Node& option) {
                                       option.SetSize({400, 100});
                                       // The option has no HitArea, so its label is what the
                                       // pointer can hit.
                                       option.Add<Label>().raycastTarget = true;
                                       option.Add<Button>();
                                   }};
    });
    std::vector<int> chosen;
    dropdown.onValueChanged.Add(*this, [&](int index) { chosen.push_back(index); });
    EXPECT_EQ(dropdown.Value(), -1);

    dropdown.SetOptions({"Pink", "Brown"});
    Tap(dropdown);
    // Two options of 100 need 200 units, so the list is smaller than the template's 300. It starts
    // at the control's edge at y = 200.
    EXPECT_EQ(FindTapTarget("list").WorldRect(), (Rect{{100, 200}, {500, 400}}));
    Tap("option1");
    EXPECT_EQ(dropdown.caption->Text(), "Brown");

    for (const char* colour : {"Green", "Purple", "Yellow", "Mint"}) dropdown.AddOption(colour);
    // There are six options by now, so 9 is held at the last index, 5, and reported as such.
    dropdown.SetValue(9);
    Tap(dropdown);
    // Six options need 600 units in a view of 300, so the list opens scrolled to the chosen one
    // and the first is out of reach.
    EXPECT_TRUE(FindTapSpot(FindTapTarget("option5")));
    EXPECT_FALSE(FindTapSpot(FindTapTarget("option0")));
    Tap(kElsewhere);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(chosen, ElementsAre(1, 5));

    Tap(dropdown);
    // Destroyed while open: the option buttons of its list have to go with it.
    dropdown.GetNode().Destroy();
    RunFrames(2);
    EXPECT_THAT(Button::AllActive(), ElementsAre());
}

}  // namespace
}  // namespace pelora
