#pragma once

#include "engine/graphics/particle_emitter.h"
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"

// Flourishes for the moments when the player is given something. Each works under a canvas and in the world alike.

namespace pelora::theme {

/// Stars that fly out of the parent's middle at each `Play`.
ParticleEmitter& StarBurst(Node& parent);
/// A fountain of confetti whenever it is enabled. With a `reach` of 1 it fills the screen.
ParticleEmitter& Confetti(Node& parent, float reach = 1);

/// Plays a clip back and forth for as long as the node is active.
void LoopClip(Node& node, Animator::Clip clip);
/// Makes the node spring up to its size whenever it is activated.
void PopIn(Node& node);

}  // namespace pelora::theme
