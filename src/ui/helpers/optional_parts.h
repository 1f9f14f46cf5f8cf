#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace pelora {

// A layout wires only those parts of a widget that it wants to show. Each of these passes over one that is left out.

inline void ShowPart(const Handle<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

inline void ShowPart(const Handle<Component>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

inline void SetPartText(const Handle<Label>& part, std::string text) {
    if (part) part->SetText(std::move(text));
}

/// A localised label takes the text as its term; any other shows it as it is.
inline void SetPartTerm(const Handle<Label>& part, std::string term) {
    if (auto* localized = part ? part->GetNode().Get<LocalizedLabel>() : nullptr) {
        localized->SetTerm(std::move(term));
    } else {
        SetPartText(part, std::move(term));
    }
}

/// A localised label takes the number as a parameter of its term; any other shows the plain text.
inline void SetPartParameter(const Handle<Label>& part, const std::string& name, int value, std::string plainText) {
    if (auto* localized = part ? part->GetNode().Get<LocalizedLabel>() : nullptr) {
        localized->SetParameter(name, std::to_string(value));
    } else {
        SetPartText(part, std::move(plainText));
    }
}

inline void SetPartSprite(const Handle<Image>& part, Sprite sprite) {
    if (part) part->sprite = std::move(sprite);
}

}  // namespace pelora
