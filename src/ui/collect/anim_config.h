#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/template.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/ease.h"
#include "foundation/helpers/range.h"

namespace pelora {

/// How a gain is shown: a burst of units spreads from this node and flies, one by one, to a target. A subclass says how
/// they spread. Bursts that overlap share one count, which starts anew with the latest.
class AnimConfig : public Component {
public:
    /// Starts a burst of at most `maxUnit` units. An amount of 0 does nothing, and leaves a running burst alone.
    virtual void Collect(std::int64_t amount);
    virtual void GeneratePoints() = 0;

    /// A pooled copy of `Prefab`, or else an image of `Icon`.
    Node& CreateUnit() const;
    Node& CreateImageUnit() const;

    /// Flies a unit to where the target is now. There it is counted, reported and given back to the pool.
    virtual void FlyToTarget(Node& unit, float duration);

    /// The units of the latest burst, and the arrivals since it began.
    int MaxUnit() const { return burstUnits_; }
    int Count() const { return count_; }

    void OnFirstFrame() override;

    int maxUnit = 10;
    /// Keeps the points from one burst to the next.
    bool cachePoint = false;
    /// May be changed at any time.
    Handle<Node> target;

    /// Swells the target at each arrival, from the scale that the first frame's target had.
    bool bumpTarget = false;
    float bumpDuration = 0.2f;
    Vec2 bumpValue{0.2f, 0.2f};
    Ease bumpEase = Ease::OutBounce;

    /// Where the units of a burst spread to, from this node.
    std::vector<Vec2> Points;
    /// The look of the next burst's units.
    Sprite Icon;
    Template Prefab;

    /// At each arrival, with their count and its share of the latest burst, which overlapping bursts take past 1.
    Callback<int, float> onAnimDone;

protected:
    /// Sets off one unit of a burst, which is a child of this node and at its origin. It ends in `FlyToTarget`.
    virtual void Spread(Node& unit, int index) = 0;
    virtual void OnArrived(Node& unit);

private:
    void Bump() const;

    int count_ = 0;
    int burstUnits_ = 0;
    Vec2 targetScale_{1, 1};
};

/// Units scatter sideways and bounce on an unseen floor before they fly.
class AnimDropConfig : public AnimConfig {
public:
    void GeneratePoints() override {}

    float dropY = 100;
    /// A unit lands between `paddingX` and `paddingX + expandX` to either side.
    float paddingX = 50;
    float expandX = 200;
    Range scale{0.7f, 1};
    Range dropDuration{0.5f, 1};
    Range flyDuration{0.5f, 1};

protected:
    void Spread(Node& unit, int index) override;
};

/// Units burst out into a ring before they fly.
class AnimExploseConfig : public AnimConfig {
public:
    /// `maxUnit` points, evenly spread over the outer half of the circle's area.
    void GeneratePoints() override;

    float radius = 100;
    Range scale{0.5f, 0.7f};
    Range exploseDuration{0.5f, 1};
    Range flyDuration{0.3f, 0.6f};
    Ease exploseEase = Ease::OutCubic;

protected:
    void Spread(Node& unit, int index) override;
};

}  // namespace pelora
