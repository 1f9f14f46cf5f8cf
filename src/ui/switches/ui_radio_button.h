#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace pelora {

struct RadioNode {
    std::string name;
    int value = 0;
};

/// Cycles the button on its node through a list of named values. The button's label shows the name.
class UIRadioButton : public Component {
public:
    int Value() const { return value_; }
    const std::string& DisplayValue() const { return displayValue_; }

    /// -1 when no node has the value.
    int GetIndex(int value) const;
    /// Shows a node without raising `onChanged`.
    void SetIndex(int index);
    void OnClick();

    void OnFirstFrame() override;

    /// When no node has this value, the first is shown.
    int defaultValue = 0;
    std::vector<RadioNode> nodes;
    Event<int> onChanged;

private:
    int index_ = 0;
    int value_ = 0;
    std::string displayValue_;
};

}  // namespace pelora
