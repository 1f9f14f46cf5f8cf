#pragma once

#include <string>

#include "engine/core/template.h"
#include "engine/data/fields.h"

namespace pelora {

/// How content refers to a template: by the name under which it is registered in `Templates`.
struct TemplateName {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    /// Null when no template is named, or none of that name is registered.
    const Template* Find() const { return Templates::Ins().Find(name); }

    void StoreAs(FieldList& f) { f.Value(name); }
    bool operator==(const TemplateName&) const = default;
};

}  // namespace pelora
