#pragma once

#include <memory>
#include <vector>

#include "definitions/features/gatcha_asset.h"
#include "engine/core/event.h"

namespace pelora {

/// The player's prize wheel: its free spin, the points that spinning has earned and the milestones claimed, all of
/// which go when the wheel does.
class Spin {
public:
    /// The scope under which `UserGatcha` tells of new points.
    static constexpr char kScope[] = "Spin";

    Spin() = default;
    explicit Spin(const SpinDetail& detail) : id_(detail.id) {}

    void Fields(FieldList& f);

    int Id() const { return id_; }
    const SpinDetail* Detail() const { return GatchaAsset::Ins().FindSpin(id_); }

    bool FreeSpin() const { return freeSpin_; }
    void SetFreeSpin(bool available) { freeSpin_ = available; }

    int Point() const { return point_; }
    /// Stops at 0.
    void AddPoint(int value);
    /// Tells nobody.
    void SetPointClaimeds(int point, std::vector<int> claimedPoints);

    /// Whether the milestone is unclaimed. Whether it has been reached is the caller's to ask.
    bool CanClaim(int point) const;
    /// Records the claim of a milestone, and saves at once. The caller grants its reward.
    void DoClaim(int point);

    /// Spins that have been paid for, and whose prizes have not been granted yet.
    int OwedSpins() const { return owedSpins_; }
    /// Saves at once, so that not even a crash loses them.
    void Owe(int spins);
    /// Settles one owed spin: its point and its prize.
    void Grant(const SpinItemConfig& prize);
    /// Settles all that are left, with prizes drawn unseen.
    void GrantOwedSpins();

    /// With the points before and after.
    Event<int, int> onPointUpdated;

private:
    int id_ = 0;
    bool freeSpin_ = false;
    int point_ = 0;
    std::vector<int> claimedPoints_;
    int owedSpins_ = 0;
};

using SpinPtr = std::shared_ptr<Spin>;

}  // namespace pelora
