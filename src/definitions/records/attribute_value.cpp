/*
 * Guards the typed reads and writes of a value that holds one of three payloads. Each cast and
 * setter passes `Demand` before it touches its payload, so a mismatch throws and leaves the value
 * unchanged. No setter changes the kind.
 */
#include "definitions/records/attribute_value.h"

#include "definitions/records/stat_value.h"

namespace pelora {

// `wanted` only words the message; the kind reported as held comes from `type_`.
void AttributeValue::Demand(AttributeType type, std::string_view wanted) const {
    if (type_ != type) throw InvalidCast("AttributeValue", wanted, EnumName(type_));
}

AttributeValue::operator std::string() const {
    Demand(AttributeType::String, "a string");
    return text_;
}

AttributeValue::operator Sprite() const {
    Demand(AttributeType::Sprite, "a sprite");
    return sprite_;
}

AttributeValue::operator TemplateName() const {
    Demand(AttributeType::SceneObject, "a prefab");
    return prefab_;
}

void AttributeValue::SetValue(std::string text) {
    Demand(AttributeType::String, "a string");
    text_ = std::move(text);
}

void AttributeValue::SetValue(Sprite sprite) {
    Demand(AttributeType::Sprite, "a Sprite");
    sprite_ = std::move(sprite);
}

void AttributeValue::SetValue(TemplateName prefab) {
    Demand(AttributeType::SceneObject, "a SceneObject");
    prefab_ = std::move(prefab);
}

void AttributeValue::Fields(FieldList& f) {
    f("type", type_);
    f("text", text_);
    f("sprite", sprite_);
    f("prefab", prefab_);
}

}  // namespace pelora
