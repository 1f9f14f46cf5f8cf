#pragma once

#include <random>
#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace pelora {

/// How an emitter's particles are born and how they move. Distances are in layout units, in the world as under a
/// canvas, and angles in degrees, anticlockwise from the right.
struct ParticleStyle {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    /// Each particle takes one of the sprites and, when there are any, one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool additive = false;

    /// Particles at the start, and then each second for `duration` seconds, or until stopped when it loops.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loop = false;

    /// The size of the rectangle round the node in which they are born.
    Vec2 area;
    Range lifetime{0.6f, 1};
    Range speed{150, 400};
    Range direction{0, 360};
    Range rotation{0, 360};
    Range spin;
    /// Relative to the sprite's natural size.
    Range scale{1};

    Vec2 gravity;
    /// How quickly they slow down: the share of their speed lost per second, at first.
    float drag = 0;
    /// A particle's scale at its end, relative to that at its birth.
    float endScale = 1;
    /// The shares of its life that a particle spends fading in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;
};

/// Sparkles, crumbs and confetti. The particles move with the emitter's node. They are decoration, so they have a
/// generator of their own and never disturb the game's random source.
class ParticleEmitter : public Tinted {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleStyle style, int sortingOrder = 0)
        : style(std::move(style)), sortingOrder(sortingOrder) {}

    /// Starts emitting from the beginning.
    void Play();
    /// Stops emitting; the particles that there are live out their lives.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);

    /// True until it has stopped emitting and its last particle has gone.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    std::optional<int> SortingOrder() const override { return sortingOrder; }
    void Paint(Painter painter) const override;

    ParticleStyle style;
    int sortingOrder = 0;
    bool playOnEnable = true;
    bool unscaledTime = false;
    /// Raised in the frame in which it stops playing.
    Event<> onFinished;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        /// Loaded once at its birth rather than looked up by name in every frame; null for a missing picture.
        std::shared_ptr<const Artwork> artwork;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        float lifetime;
        float age = 0;
    };

    float Between(ParticleStyle::Range range);
    void Advance(float seconds);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that is due but not yet born.
    float owed_ = 0;
};

}  // namespace pelora
