#pragma once

#include "engine/audio/audio_source.h"
#include "progression/quests/views/ui_quest.h"
#include "progression/quests/views/ui_quest_points.h"
#include "ui/progress/ui_count_down_time.h"
#include "userdata/base_user_data.h"

namespace pelora {

/// The quests of one group as a list of cells, with its countdown and its point bar, kept up to date while enabled.
/// All its parts may be left out. For a group that the player does not hold it is empty.
class UIQuestGroup : public Component {
public:
    const QuestGroupPtr& QuestGroup() const { return group_; }

    void OnEnable() override;

    /// The group has other quests than before.
    virtual void OnGroupRefeshed(BaseUserData& data);
    virtual void OnGroupUpdated(BaseUserData& data);
    virtual void OnQuestClaimed(UIQuest& cell);
    /// Flies an icon for each point gained, from the cell that was claimed last to the bar.
    virtual void OnPointUpdated(int lastPoint, int currentPoint);

    QuestGroupId groupId = kNoId;
    Handle<Node> questContainer;
    Handle<UICountDownTime> refeshTimeText;
    /// Lists the claimable quests first and the claimed ones last, and each kind by how far it has come.
    bool statusSorting = false;
    bool autoConsumeReward = true;
    Handle<UIQuestPointProgress> pointProgress;
    /// Built from a template, so that it can be copied.
    Handle<Image> pointImage;
    Handle<AudioSource> pointSfx;
    bool destroyRedundant = false;

    Callback<UIQuest&> onQuestClaimed;

private:
    void FindGroup();
    void UpdateCountdown() const;
    void SortCells() const;
    void FlyPoint(double delay);

    UIListContainer<QuestPtr, UIQuest> cells_;
    QuestGroupPtr group_;
    Handle<UIQuest> questClaimed_;
};

}  // namespace pelora
