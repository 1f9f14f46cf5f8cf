/*
 * Simulates and draws short-lived sprites. `Play` resets the clock and emits the burst; each
 * update then ages and moves the living particles, emits those that have fallen due, and reports
 * the end once nothing is left. Positions are kept relative to the node and in layout units, and
 * become screen positions only in `Paint`.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pelora {
namespace {

constexpr size_t kMostParticles = 1000;

/// Gives each emitter a sequence of its own, and the same one in every run.
struct ParticleSeeds : PerWorld<ParticleSeeds> {
    // Default seeded, so the seeds repeat in every run, given out in the order in which emitters
    // are created.
    std::mt19937 next;
};

float Ramp(float position, float length) {
    // A length of 0 gives 1 without dividing. With a `fadeOut` of 0.4, a particle at 0.8 of its
    // life has 0.2 left and is at half strength.
    return position < length ? position / length : 1;
}

}  // namespace

void ParticleEmitter::OnCreate() {
    random_.seed(ParticleSeeds::Ins().next());
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    // Nothing is playing after these two calls, so `onFinished` is not raised for an emitter that
    // is disabled.
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    emitting_ = true;
    // Particles from an earlier run are left alive and count towards the limit.
    elapsed_ = owed_ = 0;
    Emit(style.burst);
}

void ParticleEmitter::Emit(int count) {
    if (style.sprites.empty()) return;
    // The remainder needs a list that is not empty, hence the checks on sprites and colours.
    const auto anyOf = [this](const auto& choices) -> const auto& { return choices[random_() % choices.size()]; };
    // Particles beyond the limit are dropped, not owed for later.
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        const float direction = Between(style.direction);
        particles_.push_back({.artwork = anyOf(style.sprites).Load(),
                              .color = style.colors.empty() ? kWhite : anyOf(style.colors),
                              .position = style.area * Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})},
                              .velocity = Rotated({Between(style.speed), 0}, direction),
                              .rotation = Between(style.rotation),
                              .spin = Between(style.spin),
                              .scale = Between(style.scale),
                              .lifetime = std::max(Between(style.lifetime), 1e-3f)});
    }
}

float ParticleEmitter::Between(ParticleStyle::Range range) {
    return std::lerp(range.min, range.max, std::uniform_real_distribution<float>()(random_));
}

void ParticleEmitter::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Comes before emission, so that particles born in this update start at age 0, unmoved.
    Advance(seconds);
    if (emitting_) {
        // A rate of 10 over frames of 0.016 s owes 0.16 each, so the first particle comes in the
        // seventh frame. Without looping, the last frame counts only the time left until
        // `duration`; a duration of 0 leaves just the burst.
        owed_ += style.rate * (style.loop ? seconds : std::min(seconds, style.duration - elapsed_));
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        Emit(due);
        elapsed_ += seconds;
        emitting_ = style.loop || elapsed_ < style.duration;
    }
    // Reached only if it was playing when the update began, so the event is raised once per run.
    if (!IsPlaying()) onFinished();
}

void ParticleEmitter::Advance(float seconds) {
    // Exponential decay makes the drag of two half frames multiply to that of one whole frame.
    const float slowdown = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style.gravity * seconds) * slowdown;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Keeps the age below the lifetime, so that `Paint` sees a share of life below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Paint(Painter painter) const {
    const Affine emitter = painter.transform * Affine::From({}, 0, Vec2(painter.unit));
    for (const Particle& particle : particles_) {
        const std::shared_ptr<const Artwork>& artwork = particle.artwork;
        if (!artwork) continue;
        const float life = particle.age / particle.lifetime;
        const float scale = particle.scale * std::lerp(1.f, style.endScale, life);
        Color tint = particle.color * color;
        tint.a *= Ramp(life, style.fadeIn) * Ramp(1 - life, style.fadeOut);

        // Built from the saved emitter transform each time, since the painter's own is overwritten
        // for every particle.
        painter.transform = emitter * Affine::From(particle.position, particle.rotation, Vec2(scale));
        painter.Draw(artwork, Rect::FromCenter({}, artwork->Size()), {.color = tint, .additive = style.additive});
    }
}

}  // namespace pelora
