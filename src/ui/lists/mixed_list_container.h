#pragma once

#include "ui/lists/list_container.h"

namespace pelora {

/// A list binder whose elements may name a template of their own. The others get that of the view which the layout
/// placed, also when that view has since been replaced by one of another template.
template <class T, class UI>
class MixedListContainer : public UIListContainer<T, UI> {
public:
    Template GetPrefab(const T& element, int index) const override {
        if (!usual_) usual_ = UIListContainer<T, UI>::GetPrefab(element, index);
        const Template own = OwnPrefab(element);
        return own ? own : usual_;
    }

private:
    /// Empty for an element that names none.
    virtual Template OwnPrefab(const T& element) const = 0;

    mutable Template usual_;
};

}  // namespace pelora
