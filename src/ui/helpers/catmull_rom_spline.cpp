/*
 * Moves a node along a smooth curve through a list of control points. The spline is a lookup: a
 * segment index and a fraction t go in, and a position or nothing comes out. The controller holds
 * the progress in idx_ and step_ and chases target_; on arrival UpdateTarget asks the spline for
 * the next place. An empty target_ is the stop signal, so running off an open spline ends the
 * movement without a further flag.
 */
#include "ui/helpers/catmull_rom_spline.h"

#include "engine/data/random.h"

namespace pelora {
namespace {

constexpr float kFixedStepSeconds = 0.02f;
constexpr float kArrivalDistance = 0.002f;

}  // namespace

Vec2 Point::GetPosition() const {
    const auto noise = [&](bool on) { return useNoise && on ? Random::Ins().Float(-noiseRadius, noiseRadius) : 0; };
    return GetNode().Position() + Vec2{noise(noiseX), noise(noiseY)};
}

const std::vector<Handle<Node>>& CatmullRomSpline::ControlPoints() {
    // An empty list is searched for again on the next call. Once it holds something it is kept, so
    // points added later are not picked up.
    if (controlPoints_.empty()) {
        for (const Point* point : GetNode().FindAllInChildren<Point>()) controlPoints_.emplace_back(point->GetNode());
    }
    return controlPoints_;
}

int CatmullRomSpline::GetNextIdx(int idx) {
    if (idx + 1 < std::ssize(ControlPoints())) return idx + 1;
    return isLooping ? 0 : -1;
}

std::optional<Vec2> CatmullRomSpline::GetPosition(int idx, float t) {
    // This call also fills controlPoints_, which the lambda below reads directly.
    const int count = std::ssize(ControlPoints());
    // An open spline of 5 points has positions for segments 1 and 2; for 0, 3 and 4 a neighbour
    // would be missing or the curve would reach an outermost point.
    if (idx < 0 || idx >= count || (!isLooping && (idx == 0 || idx >= count - 2))) return std::nullopt;

    // Adding count keeps the index from going negative: with 5 points, idx 0 and offset -1 give 4.
    const auto at = [&](int offset) { return controlPoints_[(idx + offset + count) % count]->Position(); };
    const Vec2 p0 = at(-1), p1 = at(0), p2 = at(1), p3 = at(2);
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * (p1 - p2) + p3 - p0) * t * t * t);
}

void CatmullRomSplineController::SetCatmullRomSpline(CatmullRomSpline& spline) {
    catmullRomSpline = spline;
    // UpdateTarget divides by this. A resolution of 2 would give 0 steps, hence the lower bound.
    maxStep_ = std::max(spline.MaxStep(), 1);
    idx_ = spline.isLooping ? 0 : 1;
    step_ = 0;
    UpdateTarget();
}

void CatmullRomSplineController::UpdateTarget() {
    // With 5 steps t runs through 0.2, 0.4 and so on to 1, and then starts the next segment at 0,
    // which is the same place as the 1 before it.
    if (++step_ > maxStep_) {
        step_ = 0;
        idx_ = catmullRomSpline->GetNextIdx(idx_);
    }
    target_ = catmullRomSpline->GetPosition(idx_, static_cast<float>(step_) / maxStep_);
}

void CatmullRomSplineController::UpdatePosition(float seconds) {
    if (!target_ || !catmullRomSpline || seconds <= 0) return;
    const Vec2 from = GetNode().Position();
    // The spring pulls with the distance, so a goal that is never too far away caps the speed.
    const Vec2 goal = MoveTowards(from, *target_, speed * smoothTime);
    const Vec2 to{SmoothDamp(from.x, goal.x, vel_.x, smoothTime, seconds),
                  SmoothDamp(from.y, goal.y, vel_.y, smoothTime, seconds)};
    GetNode().SetPosition(to);
    if (glm::distance(to, *target_) <= kArrivalDistance) UpdateTarget();
}

void CatmullRomSplineController::OnCreate() {
    if (catmullRomSpline) SetCatmullRomSpline(*catmullRomSpline);
}

void CatmullRomSplineController::OnUpdate() {
    if (updateType == UpdateType::Update) UpdatePosition(Time::Delta());
    if (updateType != UpdateType::FixedStep) return;
    // A frame of 0.05 s makes two steps of 0.02 s and carries 0.01 s into the next frame.
    for (unspentSeconds_ += Time::Delta(); unspentSeconds_ >= kFixedStepSeconds; unspentSeconds_ -= kFixedStepSeconds) {
        UpdatePosition(kFixedStepSeconds);
    }
}

void CatmullRomSplineController::OnLateUpdate() {
    if (updateType == UpdateType::LateUpdate) UpdatePosition(Time::Delta());
}

}  // namespace pelora
