#pragma once

#include <any>
#include <string>

#include "engine/audio/audio_source.h"
#include "ui/bases/base_popup.h"
#include "ui/theme/frames.h"

namespace pelora::theme {

/// The room for the content of a feature's popup.
inline constexpr float kFeatureWidth = 820;

/// The behaviour of a popup that shows one group of an asset. Its one parameter is the group's id, an `int`; when the
/// asset has no such group, the popup stays as its layout built it.
template <class Asset, class Group>
class GroupPopup : public BasePopup {
public:
    void SetParams(const ScreenParams& params) override {
        if (const Group* group = Asset::Ins().FindGroup(std::any_cast<int>(params.at(0)))) SetGroup(*group);
    }

    Handle<Label> title;

private:
    virtual void SetGroup(const Group& group) = 0;
};

/// A popup frame of that width, with its behaviour on the root and a close button that works.
template <std::derived_from<BasePopup> Behaviour = BasePopup>
Placed<VerticalLayoutGroup, PopupPieces> FeaturePopup(Node& root, std::string title,
                                                      Flavor ribbon = Flavor::Strawberry) {
    const auto panel = PopupFrame(root, std::move(title), {.width = kFeatureWidth + 128, .ribbon = ribbon});
    Behaviour& popup = root.Add<Behaviour>();
    if constexpr (requires { popup.title; }) popup.title = panel.title;
    panel.closeButton->onClick.Add(static_cast<BasePopup*>(&popup), &BasePopup::Hide);
    return panel;
}

/// A source for one of the game's sound effects.
inline AudioSource& SoundEffect(Node& node, std::string_view name) {
    auto& source = node.Add<AudioSource>();
    source.clip = AudioClip::Of("Sfx", name);
    source.settings = Audio::SettingsOf("Sfx");
    return source;
}

}  // namespace pelora::theme
