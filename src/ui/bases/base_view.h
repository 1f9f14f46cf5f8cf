#pragma once

#include "engine/screens/view.h"

namespace pelora {

/// The behaviour of a whole screen, on the node of its view. It reports each entry to analytics.
/// An override of any hook calls its base.
class BaseView : public Component {
public:
    View& GetView() const { return GetNode().Require<View>(); }

    void OnCreate() override;
    /// When the show starts.
    virtual void OnShow();
    /// When the hide has finished.
    virtual void OnHide() {}
};

}  // namespace pelora
