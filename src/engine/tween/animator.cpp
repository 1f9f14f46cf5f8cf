#include "engine/tween/animator.h"

#include "engine/core/node.h"

namespace pelora {

void Animator::Define(std::string name, Clip clip) {
    if (clips_.empty()) firstClip_ = name;
    clips_[std::move(name)] = std::move(clip);
}

void Animator::Play(std::string_view name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return;

    Stop();
    const Tween clip = found->second();
    // The wrapping sequence leaves the clip's own completion callback in place; an endless clip has no end to report.
    playing_ = clip.Endless()
                   ? clip.OwnedBy(*this)
                   : Sequence(*this).Append(clip).OnComplete([this, name = found->first] { onFinished(name); });
    playing_.SetUnscaled(unscaled);
}

void Animator::Restart(std::string_view name) {
    Rewind();
    Play(name.empty() ? firstClip_ : name);
}

void Animator::OnEnable() {
    if (!playOnEnable.empty()) Restart(playOnEnable);
}

Animator& PlayOnEnable(Node& node, Animator::Clip clip) {
    auto& animator = node.Add<Animator>();
    animator.playOnEnable = "Play";
    animator.Define("Play", std::move(clip));
    return animator;
}

}  // namespace pelora
