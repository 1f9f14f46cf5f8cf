/*
 * Builds sliders, text boxes and dropdowns: each function makes a box, adds the engine's component
 * to it, and hands the component the nodes that it is to drive. A dropdown gets two build
 * functions as templates instead, one for the list and one for an option. Captions, entries and
 * placeholders share one kind of label, which stays on a single line.
 */
#include "ui/theme/inputs.h"

#include "engine/graphics/mask.h"
#include "engine/ui/button.h"
#include "ui/theme/containers.h"
#include "ui/theme/labels.h"
#include "ui/theme/surfaces.h"

namespace pelora::theme {
namespace {

constexpr float kFieldHeight = 104;
constexpr float kFieldMargin = 30;

Placed<Label> FieldText(Node& parent, std::string text, Padding margin = {}) {
    auto label = Text(parent, std::move(text), 42).Fill(margin).Align(kLeft);
    // `Text` wraps by default, which would push a second line out of a field that is one line
    // high.
    label->style.wrap = false;
    return label;
}

void BuildChoiceList(Node& root) {
    Place(root).Height(460).Backed("ui/input");
    auto area = ScrollArea(root, 0).Fill(6);
    // Relies on the scroll area's default direction, which makes the content a column.
    auto& column = area->content->Require<VerticalLayoutGroup>();
    // The column sets its members' widths, so each option is as wide as the list.
    column.controlWidth = column.expandWidth = true;
    column.padding = Padding::All(8);
}

void BuildChoice(Node& root) {
    Place(root).Height(92);
    root.Add<HitArea>();
    root.Add<Button>();
    auto chosen = Slab(root, kBiscuit.WithAlpha(0.6f), 20).Named("Checkmark");
    Icon(chosen, "check_green", 56).Inside(kRight, 16);
    // The check mark takes 16 + 56 = 72 at the right, so a margin of 84 keeps the text 12 away
    // from it.
    FieldText(root, {}, {18, 0, 84, 0});
}

}  // namespace

Placed<Slider> SliderBar(Node& parent, std::string name, float min, float max, Flavor flavor) {
    constexpr float kKnob = 88;
    constexpr float kFillHeight = 40;
    auto box = Box(parent, std::move(name)).Size(480, kKnob);
    box.Add<HitArea>();
    auto& slider = box.Add<Slider>();
    slider.minValue = min;
    slider.maxValue = max;

    // `Height` must follow `Fill`, which stretches both ways; the height then takes the vertical
    // stretch back. The groove is 54 high, 7 more than the fill on either side.
    Surface(box, "ui/bar_track").Fill({8, 0, 8, 0}).Height(kFillHeight + 14);
    // The knob travels less than the groove is long, so that it never hangs over an end.
    slider.track = Box(box, "Track").Fill({kKnob / 2, 0, kKnob / 2, 0});
    // These margins count from the track, which starts 44 inside the box. So 15 - 44 = -29 puts
    // the fill's left end 15 from the box's edge and 7 inside the groove, and -16 carries its
    // right end 16 past the track's.
    slider.fill =
        Surface(*slider.track, Flavored("ui/bar", flavor)).Fill({15 - kKnob / 2, 0, -16, 2}).Height(kFillHeight);
    slider.handle = Picture(*slider.track, "ui/knob", kKnob).Named("Knob").At(kLeft, 0, -1);
    return Place(slider);
}

Placed<InputField> TextBox(Node& parent, std::string name, std::string placeholder) {
    auto box = Surface(parent, "ui/input").Named(std::move(name)).Size(640, kFieldHeight);
    auto window = Box(box, "Window").Fill({kFieldMargin, 8, kFieldMargin, 4});
    // Cuts off what runs past the window, which is 640 - 60 = 580 wide at the default size.
    window.Add<Mask>();

    auto& field = box.Add<InputField>();
    field.placeholder = FieldText(window, std::move(placeholder)).Named("Placeholder").Tint(kLatte.WithAlpha(0.6f));
    field.label = FieldText(window, {});
    // A long entry keeps its lettering size and runs on under the mask, where other labels would
    // shrink.
    field.label->style.shrinkToFit = false;
    field.caret = Slab(window, kStrawberry, 2).Named("Caret").Size(4, 54).At(kLeft).Hidden();
    return Place(field);
}

Placed<Dropdown> ChoiceBox(Node& parent, std::string name, std::vector<std::string> options) {
    auto box = Surface(parent, "ui/input").Named(std::move(name)).Size(480, kFieldHeight);
    Icon(box, "down", 56).Inside(kRight, 22, -2);

    auto& dropdown = box.Add<Dropdown>();
    // The arrow takes 22 + 56 = 78 at the right, so the caption stops 12 short of it.
    dropdown.caption = FieldText(box, {}, {kFieldMargin, 8, 90, 4});
    dropdown.listTemplate = {"ChoiceList", BuildChoiceList};
    dropdown.optionTemplate = {"Choice", BuildChoice};
    // Comes last, when the caption and both templates are there for it to use.
    dropdown.SetOptions(std::move(options));
    return Place(dropdown);
}

}  // namespace pelora::theme
