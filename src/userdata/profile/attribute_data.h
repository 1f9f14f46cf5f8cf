#pragma once

#include <string>

#include "definitions/records/attribute_value.h"

namespace pelora {

/// One of the player's attributes: a text or a picture. It keeps its kind, and is read and set only as that.
class AttributeData {
public:
    AttributeData() = default;
    explicit AttributeData(AttributeValue initValue);

    void Fields(FieldList& f);

    AttributeType Type() const { return type_; }
    AttributeValue Value() const;
    explicit operator std::string() const { return static_cast<std::string>(Value()); }
    explicit operator Sprite() const { return static_cast<Sprite>(Value()); }
    void SetValue(const AttributeValue& value);

    /// Not saved: each load takes them from the definition.
    int id = 0;
    std::string name;
    bool sync = false;

private:
    AttributeType type_ = AttributeType::String;
    std::string text_;
    Sprite sprite_;
};

}  // namespace pelora
