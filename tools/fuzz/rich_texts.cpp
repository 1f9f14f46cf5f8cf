#include "engine/core/node.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/sandbox.h"

namespace pelora::fuzz {
namespace {

/// Every tag, a parameter, a line break, and writing from right to left.
constexpr const char* kMarkups[] = {
    "<color=#FF6F9C>Six</color> <color=\"white\">of <color=#5C8A>a</color> kind</color>",
    "Pay {count} <sprite name=iconCoin>\nor read the <link=\"terms\">terms</link>",
    "Café \u05e9\u05dc\u05d5\u05dd 12 (\u0645\u0631\u062d\u0628\u0627) \U0001F369",
};

/// Parses, lays out in a box that forces wrapping and shrinking, and paints.
void Show(Label& label, const std::string& markup) {
    label.SetText(FixRightToLeft(FillParameters(markup, {{"count", "750"}})));
    label.LinkAt({});
    label.CaretAt(label.CaretIndexAt({}));
    DrawList list;
    label.Paint(Painter(list));
}

}  // namespace

Target RichTexts() {
    const auto sandbox = std::make_shared<Sandbox>();
    Node& node = Node::Create("Label");
    node.SetSize({300, 100});
    Label& label = node.Add<Label>("", TextStyle{.wrap = true});

    Target target;
    target.Add("label", [sandbox, &label](const std::string& markup) { Show(label, markup); });
    for (const char* markup : kMarkups) target.AddSample("label", markup);
    return target;
}

}  // namespace pelora::fuzz
