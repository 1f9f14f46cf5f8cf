/*
 * Holds a value that is either text or a picture: the kind is fixed at construction or by the
 * loaded save, and a later value of another kind is refused with an exception.
 */
#include "userdata/profile/attribute_data.h"

#include <stdexcept>

namespace pelora {

AttributeData::AttributeData(AttributeValue initValue) : type_(initValue.Type()) {
    // Checked here because SetValue compares against type_, which was just taken from this same
    // value and so would match.
    if (type_ == AttributeType::SceneObject) throw std::invalid_argument("initValue only Sprite and String type");
    SetValue(initValue);
}

void AttributeData::Fields(FieldList& f) {
    f("type", type_);
    f("text", text_);
    f("sprite", sprite_);
}

AttributeValue AttributeData::Value() const {
    return type_ == AttributeType::Sprite ? AttributeValue(sprite_) : AttributeValue(text_);
}

void AttributeData::SetValue(const AttributeValue& value) {
    if (value.Type() != type_) {
        throw std::invalid_argument(value.Type() == AttributeType::String ? "SetValue for string type only"
                                                                          : "SetValue for Sprite type only");
    }
    // Both fields are written whatever the kind, but Value reads only the one that type_ selects.
    text_ = value.AsString();
    sprite_ = value.AsSprite();
}

}  // namespace pelora
