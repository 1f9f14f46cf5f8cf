#pragma once

#include <optional>

#include "social/leaderboards/lists/score_list.h"

namespace pelora {

/// A list that asks for its next page when its last row comes into sight. A reply is shown only while the list still
/// wants what was asked for.
class PagedScoreList : public ScoreList {
public:
    /// Shows every page that has been loaded so far, or else loads the first.
    Task<> ReloadScores();
    virtual Task<ScoreRows> LoadMoreScores() = 0;

    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;

protected:
    /// Tells the lists of one leaderboard apart: the period, or the bounds of the range.
    using Selection = std::pair<std::uint64_t, std::uint64_t>;

    /// Nothing while there is nothing to load.
    virtual std::optional<Selection> Selected() const = 0;
    virtual Task<ScoreRows> LoadScores() = 0;
    virtual bool HasAllScores() const = 0;

    void OnListReady() override { ReloadScores(); }
    void Bind(LeaderboardViewHolder& holder) override;

private:
    Task<> ExtendIfAtEnd();

    std::optional<Selection> shown_;
    bool loadingNewScores_ = false;
};

/// The best scores of a period.
class UITopLeaderboardList : public PagedScoreList {
public:
    /// Both reload while the list's own node is active.
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);

    Task<ScoreRows> LoadMoreScores() override;

    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

    Event<LeaderboardViewHolder&> OnViewUpdated;

protected:
    std::optional<Selection> Selected() const override;
    Task<ScoreRows> LoadScores() override;
    bool HasAllScores() const override;
    void Bind(LeaderboardViewHolder& holder) override;
};

/// The scores within a range. It loads nothing while both bounds are 0.
class UIRangeLeaderboardList : public PagedScoreList {
public:
    void SetScoreRange(std::uint64_t minScore, std::uint64_t maxScore, bool reloadIfPossible);

    Task<ScoreRows> LoadMoreScores() override;

protected:
    std::optional<Selection> Selected() const override;
    Task<ScoreRows> LoadScores() override;
    bool HasAllScores() const override;

private:
    std::uint64_t minScore_ = 0;
    std::uint64_t maxScore_ = 0;
};

}  // namespace pelora
