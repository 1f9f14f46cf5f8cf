#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/control.h"

namespace pelora {

class Label;

/// One choice out of several. A click opens their list in front of everything else; a click beside it closes it.
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options_; }
    /// These keep the choice within the options, without raising `onValueChanged`.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option; -1 when there are none.
    int Value() const { return value_; }
    /// Clamps to the options, and raises `onValueChanged` when that is a change.
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(overlay_); }
    void Open();
    void Close();

    void OnEnable() override { Choose(value_); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Shows the chosen option.
    Handle<Label> caption;
    /// The open list, which gets the dropdown's width. The options go into the content of its `ScrollView`, or else
    /// its root; a layout group there arranges them. With a scroll view, its height is the most that it may have.
    Template listTemplate;
    /// One option, with a `Button` and a `Label`. A node named "Checkmark" in it shows only in the chosen one.
    /// The copies are named "option0", "option1" and so on.
    Template optionTemplate;

    Event<int> onValueChanged;

private:
    void Choose(int index);
    void AddOptionNode(Node& parent, int index);
    void PlaceList(Node& list) const;

    std::vector<std::string> options_;
    int value_ = -1;
    Handle<Node> overlay_;
};

}  // namespace pelora
