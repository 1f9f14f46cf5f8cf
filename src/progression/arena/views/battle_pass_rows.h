#pragma once

#include "progression/arena/user_arena.h"
#include "progression/ladder_row.h"

namespace pelora {

/// Either kind of row of the pass.
class IBattlePassCell {
public:
    virtual ~IBattlePassCell() = default;
    virtual void SetData(const BattlePassLevel& level) = 0;
};

/// The free or the premium reward of a level.
class UIBattlePassReward : public UIBaseRewardNode {};

/// One level of the pass, with its two rewards. All its parts may be left out.
class UIBattlePassLevel : public LadderRow, public IBattlePassCell {
public:
    const BattlePassLevel* Level() const { return level_; }
    void SetData(const BattlePassLevel& level) override;
    virtual void OnClaimedReward() { Claim(false); }
    virtual void OnClaimedPremiumReward() { Claim(true); }

    void OnFirstFrame() override;

    Handle<Label> levelText;
    /// Shown once the level is completed.
    Handle<Node> unlockNode;
    /// Shown on the level that was completed last.
    Handle<Node> lastestUnlockNode;

private:
    void UpdateUI() const;
    void Claim(bool premium) const;

    const BattlePassLevel* level_ = nullptr;
};

/// The same row, as the cell of a `UIBattlePassScroller`.
class UIBattlePassCell : public UIBattlePassLevel {};

/// Highlights its component's view while the final reward is due. The component says when it is in sight.
class FinalRewardWatch : public IObserver {
public:
    bool CanClaimed() const { return canClaimed_; }
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    Handle<Node> highlightNode;

protected:
    void Watch();
    void StopWatching();

private:
    bool canClaimed_ = false;
};

/// The final reward, which its button claims.
class UIBattlePassFinalReward : public UIBaseRewardNode, public FinalRewardWatch {
public:
    void OnClaimClicked() override;
    void OnEnable() override { Watch(); }
    void OnDisable() override { StopWatching(); }
};

/// The row that ends a `UIBattlePassScroller`.
class UIBattlePassFinalCell : public AnimatedRow, public IBattlePassCell, public FinalRewardWatch {
public:
    void SetData(const BattlePassLevel& level) override;

    void OnEnable() override { Watch(); }
    void OnDisable() override;

    Handle<UIBaseRewardNode> reward;
};

}  // namespace pelora
