#pragma once

#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "social/leaderboards/leaderboard_records.h"
#include "ui/lists/list_container.h"

namespace pelora {

/// A name that another player chose, as a row shows it: on one line, every control and line break a space, and cut
/// with an ellipsis after `kLongestShownName` characters, which the row's label can hold at its smallest.
inline constexpr int kLongestShownName = 20;
std::string ShownName(std::string_view name);

/// Shows one score. Every label is optional. The name and the id come from other players, and are shown with
/// `ShownName`.
class UILeaderboardRecord : public BaseUIData<ScoreRow> {
public:
    void SetData(const ScoreRow& score) override;
    const ScoreRow& Score() const { return score_; }

    Handle<Label> userIdText;
    Handle<Label> nameText;
    Handle<Label> scoreText;
    Handle<Label> rankText;
    Handle<Label> nameNormalText;
    Handle<Node> friendNode;

    /// For a layout that dresses a row by what it shows.
    Event<const LeaderboardScore&> onShown;

private:
    ScoreRow score_;
};

/// The player's own row. It hides its node while the player has none.
class UIMyLeaderboardRecord : public UILeaderboardRecord {
public:
    void ReloadScore();
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);

    void OnEnable() override;

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

protected:
    virtual Task<> GetMyScore();
    virtual Task<> GetMyLastScore();

private:
    Task<> ShowWhenLoaded(Task<ScoreRow> load);
    void SetShown(bool shown);

    bool showingItself_ = false;
};

/// The few rows around the player, loaded each time it is shown.
class UICenterLeaderboard : public UIBaseListContainer<ScoreRow, UILeaderboardRecord> {
public:
    Task<> Reload();
    void SetTimeSpan(LeaderboardTimespan span);

    void OnEnable() override { Reload(); }

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    int maxRow = 5;

    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;
};

}  // namespace pelora
