#pragma once

#include <string_view>

#include "engine/graphics/canvas.h"
#include "engine/screens/view.h"
#include "ui/bases/screen_params.h"

namespace pelora {

/// The behaviour of a drawer, on the drawer's node. It opens drawers by name and closes its own again after a while.
/// An override of any hook calls its base.
class BaseDrawer : public Component {
public:
    /// Each gives that component of the drawer's node. When no drawer has the name, it logs an error and gives null.
    template <class T = Drawer>
    static T* Open(std::string_view name) {
        Node* drawer = OpenDrawer(name, nullptr);
        return drawer ? drawer->Get<T>() : nullptr;
    }
    template <class T = Drawer>
    static T* OpenWithParams(std::string_view name, const ScreenParams& params) {
        Node* drawer = OpenDrawer(name, &params);
        return drawer ? drawer->Get<T>() : nullptr;
    }

    Drawer& GetDrawer() const { return GetNode().Require<Drawer>(); }
    Canvas* RootCanvas() const { return Canvas::Of(GetNode()); }
    void Close() { GetDrawer().Close(); }

    void OnCreate() override;
    virtual void SetParams(const ScreenParams& /*params*/) {}
    virtual void OnOpen() {}
    virtual void OnOpenFinished();
    /// When the close has finished.
    virtual void OnClose() {}
    /// Starts the wait for the automatic close, which nothing calls off.
    virtual void UpdateAutoClose();
    /// Asked once, when that wait is over.
    virtual bool CheckWillClose() { return true; }

    bool autoClose = true;
    /// In unscaled seconds.
    float closeAfter = 2;

private:
    static Node* OpenDrawer(std::string_view name, const ScreenParams* params);
};

}  // namespace pelora
