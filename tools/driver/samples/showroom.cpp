/*
 * Finds a screen or popup by name and puts it on show. Screens are built under a single stage
 * node, which each new screen replaces; popups leave that stage as it is.
 */
#include "driver/samples/showroom.h"

#include <set>

#include "ads/ads.h"
#include "engine/core/template.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/screens/popups.h"

namespace pelora {

// The set lists a name once even if it has both an opener and a template, and returns the names
// sorted.
std::vector<std::string> Showroom::Names() const {
    std::set<std::string> names;
    for (const auto& [name, opener] : openers_) names.insert(name);
    for (const TemplateKind kind : {TemplateKind::Screen, TemplateKind::Popup}) {
        for (const std::string& name : Templates::Ins().Names(kind)) names.insert(name);
    }
    return {names.begin(), names.end()};
}

// An opener wins over a template of the same name. One that shows a screen must therefore call
// ShowScreen, because Open would find the same opener again.
void Showroom::Open(const std::string& name) {
    if (const auto opener = openers_.find(name); opener != openers_.end()) {
        opener->second();
    } else if (PopupWindow* popup = Popups::Ins().Create(name)) {
        Popups::Ins().Show(*popup);
    } else {
        ShowScreen(name);
    }
}

Node& Showroom::ShowScreen(const std::string& name) {
    const Template* screen = Templates::Ins().Find(TemplateKind::Screen, name);
    // Comes before the old stage is touched, so an unknown name leaves the current screen
    // standing.
    if (!screen) throw std::invalid_argument("no screen or popup is called '" + name + "'");

    // A screen on show keeps no room for the banner.
    Ads::HideBanner();
    if (stage_) stage_->DestroyNow();
    stage_ = Node::Create("Showroom");
    stage_->SurviveSceneLoads();
    stage_->Add<Canvas>(kCanvasOrder);
    stage_->Add<Image>(Camera::kDefaultBackground);
    // Stretches the root first, so that the template's builder can place its parts against the
    // full stage.
    const auto fillStage = [build = screen->build](Node& root) {
        root.Stretch();
        build(root);
    };
    return Instantiate({name, fillStage}, *stage_);
}

}  // namespace pelora
