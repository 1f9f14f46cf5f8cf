#pragma once

#include "engine/data/calendar.h"
#include "progression/gacha/lucky_boxes.h"
#include "progression/gacha/spin.h"
#include "userdata/local_data.h"

namespace pelora {

/// The game of chance that is running for this player, kept on the device only. A prize wheel and a set of lucky
/// boxes take turns, each for its configured number of days.
///
/// Each new day is told without a scope, and the wheel's points under `Spin::kScope`.
class UserGatcha : public BaseUserData {
public:
    static UserGatcha& Ins() { return LocalData::Get<UserGatcha>(); }

    /// At most one of the two is there.
    const SpinPtr& Spin() const { return spin_; }
    const LuckyBoxesPtr& LuckyBoxes() const { return luckyBoxes_; }
    /// Negative once the current game has run out.
    double LastSeconds() const { return Calendar::Ins().Until(endTime_).TotalSeconds(); }

    /// Starts the next game when this one has run out, and otherwise gives the wheel its free spin.
    void UpdateNewDayLogin();

    void Fields(FieldList& f) override;
    void OnLoad() override;

    Event<pelora::Spin&, int> onPointRewardClaimed;

private:
    void StartNextGame();

    /// Whose turn it is: 1 for a wheel, 0 for boxes.
    int type_ = 0;
    SpinPtr spin_;
    LuckyBoxesPtr luckyBoxes_;
    DateTime endTime_ = Calendar::Ins().Today();
};

}  // namespace pelora
