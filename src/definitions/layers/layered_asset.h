#pragma once

#include "definitions/records/ids.h"

namespace pelora {

struct LayerDetail;

/// Connects an asset to the layer group of one stat, so that players of different standing get different content.
/// While it is not connected, it has no layers.
struct LayeredAsset {
    bool layerEnabled = false;
    /// The id of the stat.
    int layerGroupId = kNoId;

    const LayerDetail* GetActiveLayer() const;
    const LayerDetail* GetLayerById(int layerId) const;
    void Fields(FieldList& f);
};

}  // namespace pelora
