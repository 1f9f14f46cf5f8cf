#pragma once

#include <string>

#include "definitions/records/template_name.h"
#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"

namespace pelora {

enum class AttributeType { String, Sprite, SceneObject };
constexpr std::string_view EnumNames(AttributeType) {
    return "String, Sprite, SceneObject";
}

/// A text, a picture or a template that knows which it is. The casts and the setters insist on the kind and throw
/// `InvalidCast`; the `As` readers give an empty payload instead.
class AttributeValue {
public:
    AttributeValue() = default;
    AttributeValue(std::string text) : text_(std::move(text)) {}
    AttributeValue(const char* text) : text_(text) {}
    AttributeValue(Sprite sprite) : type_(AttributeType::Sprite), sprite_(std::move(sprite)) {}
    AttributeValue(TemplateName prefab) : type_(AttributeType::SceneObject), prefab_(std::move(prefab)) {}

    AttributeType Type() const { return type_; }

    explicit operator std::string() const;
    explicit operator Sprite() const;
    explicit operator TemplateName() const;

    const std::string& AsString() const { return text_; }
    const Sprite& AsSprite() const { return sprite_; }
    const TemplateName& AsPrefab() const { return prefab_; }

    void SetValue(std::string text);
    void SetValue(const char* text) { SetValue(std::string(text)); }
    void SetValue(Sprite sprite);
    void SetValue(TemplateName prefab);

    void Fields(FieldList& f);

private:
    void Demand(AttributeType type, std::string_view wanted) const;

    AttributeType type_ = AttributeType::String;
    std::string text_;
    Sprite sprite_;
    TemplateName prefab_;
};

}  // namespace pelora
