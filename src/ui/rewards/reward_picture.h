#pragma once

#include "engine/core/template.h"
#include "engine/graphics/image.h"

namespace pelora {

/// How a view pictures some content: by the content's own template where it has one, and otherwise by an icon.
class RewardPicture {
public:
    /// Either may be left out.
    Handle<Image> icon;
    Handle<Node> prefabContainer;
    /// The copy of a template that was shown last.
    Handle<Node> uiPrefab;

protected:
    /// With neither, the picture stays as it is. An earlier copy is only hidden.
    void ShowPicture(const Template& prefab, const Sprite& sprite);
};

}  // namespace pelora
