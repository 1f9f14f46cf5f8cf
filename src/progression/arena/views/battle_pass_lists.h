#pragma once

#include <set>

#include "engine/ui/scrolling/virtual_list.h"
#include "progression/arena/views/battle_pass_rows.h"

namespace pelora {

/// What the two lists of the pass share: an item for each level and one for the final reward, redrawn at every change
/// of the pass.
class BattlePassListBase : public VirtualList, public IObserver {
public:
    /// Brings the player's level to the middle, or the final reward once the levels are done.
    void FocusCurrent(float duration);

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnFirstFrame() override;

protected:
    static bool IsFinal(int index) { return index >= std::ssize(ArenaAsset::Ins().levels); }
    static const BattlePassLevel& LevelAt(int index);
};

/// The pass as a list that stays where the player has scrolled it. Each level makes its entrance once a run.
class UIBattlePassList : public BattlePassListBase {
public:
    void OnEnable() override;

    /// With a `UIBattlePassLevel`, and a `UIBattlePassFinalReward`, on the root. Their copies go into the root of an
    /// `itemTemplate`, which takes their height.
    Template battlePassLevel;
    Template finalReward;

protected:
    std::unique_ptr<ViewHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(ViewHolder& holder) override;
};

/// An item of a `UIBattlePassList`. It keeps a row for good, and a final reward only while it shows that.
class BattlePassViewHolder : public ViewHolder {
public:
    explicit BattlePassViewHolder(const UIBattlePassList& list) : battlePassList_(list) {}

    void CollectViews() override;
    void SetData(const BattlePassLevel& level);
    void SetFinalReward(const RewardDetail& reward);

private:
    void TakeHeightOf(const Component& view) const;

    const UIBattlePassList& battlePassList_;
    Handle<UIBattlePassLevel> row_;
    Handle<UIBattlePassFinalReward> finalReward_;
};

/// The pass as a list that returns to the player's level after every change. Each row makes its entrance once in the
/// life of the list.
class UIBattlePassScroller : public BattlePassListBase {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnCreate() override;

    /// With a `UIBattlePassCell`, and a `UIBattlePassFinalCell`, on the root.
    Template prefab;
    Template finalCell;

protected:
    const Template& TemplateOf(int index) const override { return IsFinal(index) ? finalCell : prefab; }
    void UpdateViewsHolder(ViewHolder& holder) override;

private:
    void OnCellViewVisibilityChanged(ViewHolder& holder, bool visible);

    std::set<int> animateds_;
};

}  // namespace pelora
