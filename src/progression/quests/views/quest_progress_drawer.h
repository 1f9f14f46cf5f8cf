#pragma once

#include "engine/screens/progress_indicator.h"
#include "engine/text/label.h"
#include "progression/quests/quest.h"
#include "ui/bases/base_drawer.h"

namespace pelora {

/// Slides in for each quest that an action has advanced, one after another, and fills a bar from the old progress to
/// the new. Quests wait their turn also while the scene has no such drawer.
class QuestProgressDrawer : public BaseDrawer {
public:
    static constexpr char kDrawerName[] = "QuestProgress";

    /// Starts to follow the player's quests. Call it once.
    static void Init();
    /// The quests are dropped when more than ten are waiting already.
    static void Open(const QuestList& quests);
    /// Opens the drawer if quests are waiting and it is free.
    static void Open();

    void OnOpen() override;
    void OnOpenFinished() override;
    void OnClose() override;
    virtual void UpdateUI(const QuestPtr& quest);

    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<ProgressIndicator> progressor;

private:
    QuestPtr currentQuest_;
};

}  // namespace pelora
