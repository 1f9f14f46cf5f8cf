#pragma once

#include <string>

#include "engine/ui/button.h"
#include "social/leaderboards/lists/paged_lists.h"
#include "ui/switches/ui_radio_button.h"

namespace pelora {

/// A page for trying out the leaderboards by hand. The game itself never shows it.
class LeaderboardTab : public Component {
public:
    /// What the next submission sends. All tabs share it.
    static int& score();

    /// The value is a `LeaderboardTimespan`.
    void OnRadioChanged(int value);
    /// The value is a `LeaderboardTimeForm`. The list around the player keeps its own.
    void OnTimeTypeChanged(int value);

    void ShowTopLeaderboard() { ShowLists(true, false); }
    void ShowCenterLeaderboard() { ShowLists(false, true); }
    void AddScore();
    void SubmitScore();
    /// Goes on as a stranger.
    void ChangeUserId();

    void OnFirstFrame() override;

    std::string leaderboardId;
    Handle<Label> scoreText;
    Handle<Button> addScoreButton;
    Handle<Button> submitButton;
    Handle<Button> centerLeaderboardButton;
    Handle<Button> topLeaderboardButton;
    Handle<UITopLeaderboardList> topLeaderboard;
    Handle<UICenterLeaderboard> centerLeaderboard;
    Handle<UIMyLeaderboardRecord> myLeaderboard;
    Handle<UIRadioButton> periodTypeButton;
    Handle<UIRadioButton> timeTypeButton;
    /// 1 for on. It is for whoever holds the tab to read.
    Handle<UIRadioButton> upRankAnimToggle;

private:
    void ShowLists(bool top, bool center);
};

LeaderboardTab& BuildLeaderboardTab(Node& root, const std::string& leaderboardId);

}  // namespace pelora
