/*
 * Connects a drawer's show and hide events to overridable hooks, opens drawers by name, and starts
 * the automatic close once the opening has finished.
 */
#include "ui/bases/base_drawer.h"

namespace pelora {

void BaseDrawer::OnCreate() {
    Drawer& drawer = GetDrawer();
    drawer.onShowStarted.Add(this, &BaseDrawer::OnOpen);
    drawer.onShowFinished.Add(this, &BaseDrawer::OnOpenFinished);
    drawer.onHideFinished.Add(this, &BaseDrawer::OnClose);
}

void BaseDrawer::OnOpenFinished() {
    if (autoClose) UpdateAutoClose();
}

void BaseDrawer::UpdateAutoClose() {
    DelayedCall(*this, closeAfter, [this] {
        // A refusal leaves the drawer open, with no new wait started here.
        if (CheckWillClose()) Close();
    });
}

Node* BaseDrawer::OpenDrawer(std::string_view name, const ScreenParams* params) {
    Drawer* drawer = Drawer::Find(name);
    if (!drawer) {
        Log::Error("Drawer {} does not exist!", name);
        return nullptr;
    }
    // Handed over before opening, so that OnOpen can already use them.
    if (params) drawer->GetNode().Require<BaseDrawer>().SetParams(*params);
    drawer->Open();
    return &drawer->GetNode();
}

}  // namespace pelora
