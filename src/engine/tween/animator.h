#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace pelora {

/// The authored animations of an object, which code plays by name without knowing how they look. A layout defines
/// each clip as a function that makes its tween; one clip plays at a time, and stops when the node is deactivated.
///
///     animator.Define("open", [&lid] { return TweenMoveY(lid, 2, 0.4f, Space::Local); });
class Animator : public Component {
public:
    using Clip = std::function<Tween()>;

    void Define(std::string name, Clip clip);
    bool Has(std::string_view name) const { return clips_.contains(name); }

    /// Plays a clip from the values as they are now. Does nothing for an unknown name.
    void Play(std::string_view name);

    /// Rewinds the last clip, then plays; without a name, the first clip defined.
    void Restart(std::string_view name = {});

    /// Stops the last clip and puts back the values that it started from.
    void Rewind() { playing_.Rewind(); }
    void Stop() { playing_.Kill(); }

    bool Playing() const { return playing_.Active(); }

    /// Whether the clips ignore the time scale.
    bool unscaled = false;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// The clip to restart each time the component is enabled, if any.
    std::string playOnEnable;

    /// Raised with the name of a clip that has played to its end.
    Event<const std::string&> onFinished;

private:
    std::map<std::string, Clip, std::less<>> clips_;
    std::string firstClip_;
    Tween playing_;
};

/// Gives a node an animator that plays this one clip whenever the node is activated.
Animator& PlayOnEnable(Node& node, Animator::Clip clip);

}  // namespace pelora
