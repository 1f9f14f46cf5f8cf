/*
 * Turns boot, tutorial, screen, level and currency moments into analytics events, mostly by
 * passing the arguments straight on. The level events also leave state behind: EnterLevel stores
 * the level and mode that ad revenue events read later, and OnLevelStart stores the time from
 * which OnLevelEnd measures. Played days and finished matches are counted in Preferences, so their
 * numbers go on across runs.
 */
#include "analytics/tracking_constants.h"
#include "analytics/tracking_manager.h"
#include "engine/core/math.h"
#include "platform/preferences.h"

namespace pelora::tracking {

using namespace TrackingConstants;

namespace {

// Both ends are included. The first day is counted but not sent.
constexpr int kFirstReportedDay = 2;
constexpr int kLastReportedDay = 30;
constexpr int kLastReportedMatch = 70;

/// Adds one to a counter that outlives the run, and answers the new count.
int Count(std::string_view counter) {
    Preferences& preferences = Service<Preferences>();
    // The sum is made in double, so adding one cannot overflow an int.
    const int count = RoundToInt(preferences.GetInt(counter) + 1.0);
    preferences.SetInt(counter, count);
    return count;
}

void EnterLevel(int level, const std::string& levelMode) {
    TrackingManager::SetLevel(level);
    TrackingManager::SetLevelMode(levelMode);
}

// Shared by fail and restart. A missing score is passed on as an empty value, not as 0.
void SendAttempt(std::string name, int level, const std::string& levelMode, int attemptNum, std::optional<int> score) {
    EnterLevel(level, levelMode);
    TrackingManager::SendEvent(
        std::move(name), {{kLevel, level}, {kLevelMode, levelMode}, {kAttemptNum, attemptNum}, {kLevelScore, score}});
}

}  // namespace

void TrackingManager::OnBootStep(int step) {
    SendEvent(kBootStep, {{kStep, step}});
}

void TrackingManager::OnBootCompleted() {
    SendEvent(kBootCompleted);
}

// Counts calls, not dates, so the caller must see to one call a day. The first call only stores 1,
// the second sends 2, and from the 31st on the count rises in silence.
void TrackingManager::OnFirstLoginDay() {
    const int day = Count("pelorascore_played_day");
    if (day >= kFirstReportedDay && day <= kLastReportedDay) SendEvent(kDayPlayed, {{"day", day}});
}

void TrackingManager::OnTutorialBegin(OptionalText trackingId) {
    SendEvent(kTutorialBegin, {{kTutorialId, trackingId}});
}

void TrackingManager::OnTutorialSkipped(OptionalText trackingId) {
    SendEvent(kTutorialSkipped, {{kTutorialId, trackingId}});
}

void TrackingManager::OnTutorialCompleted(OptionalText trackingId) {
    SendEvent(kTutorialComplete, {{kTutorialId, trackingId}});
}

void TrackingManager::OnTutorialStepCompleted(OptionalText trackingId, int step) {
    SendEvent(kTutorialCompleteStep, {{kTutorialId, trackingId}, {kStep, step}});
}

void TrackingManager::OnEnterView(OptionalText view) {
    SendEvent(kEnterView, {{"view", view}});
}

void TrackingManager::OnOpenPopup(OptionalText name) {
    SendEvent(kOpenPopup, {{"popup", name}});
}

void TrackingManager::OnButtonClick(OptionalText category, OptionalText name) {
    SendEvent(kBtnClick, {{"category", category}, {"name", name}});
}

void TrackingManager::OnAuthRequired() {
    SendEvent(kAuthRequired);
}

void TrackingManager::OnAuthSuccess() {
    SendEvent(kAuthSuccess);
}

void TrackingManager::OnAuthFailed() {
    SendEvent(kAuthFailed);
}

void TrackingManager::OnLevelStart(int level, std::string levelMode, int attemptNum, std::optional<int> score) {
    EnterLevel(level, levelMode);
    // Unscaled time, so that slowing or stopping the game's clock does not change the play time.
    SetLevelStartTime(static_cast<float>(Time::Unscaled()));
    SendEvent(
        kLevelStart,
        {{kLevel, level}, {kValue, level}, {kLevelMode, levelMode}, {kAttemptNum, attemptNum}, {kLevelScore, score}});
}

void TrackingManager::OnLevelEnd(int level, std::string levelMode, int attemptNum, int score, bool success) {
    EnterLevel(level, levelMode);
    // Relies on an earlier OnLevelStart. A start at 100.0 and an end at 161.6 give 61.6 seconds,
    // sent as 62. Fail and restart leave the start time alone, so without a new OnLevelStart the
    // time of several attempts adds up.
    SetLevelPlayTime(static_cast<float>(Time::Unscaled()) - LevelStartTime());
    const TrackingPairs result{{kLevel, level},
                               {kValue, level},
                               {kLevelMode, levelMode},
                               {kAttemptNum, attemptNum},
                               {kPlayTime, RoundToInt(LevelPlayTime())},
                               {kLevelScore, score},
                               {kSuccess, success}};
    // Both events carry the same pairs and go out for a lost level too; kSuccess tells the
    // outcomes apart.
    SendEvent(kLevelEnd, result);
    SendEvent(kLevelComplete, result);
}

void TrackingManager::OnLevelFail(int level, std::string levelMode, int attemptNum, std::optional<int> score) {
    SendAttempt(kLevelFail, level, levelMode, attemptNum, score);
}

void TrackingManager::OnLevelRestart(int level, std::string levelMode, int attemptNum, std::optional<int> score) {
    SendAttempt(kLevelRestart, level, levelMode, attemptNum, score);
}

void TrackingManager::OnMatchFinished() {
    const int count = Count("pelorascore_match_count");
    // The 70th match is still sent, the 71st only counted.
    if (count <= kLastReportedMatch) SendEvent(kMatchFinished, {{"count", count}});
}

void TrackingManager::OnEarnCurrency(std::int64_t value, OptionalText currency, OptionalText source) {
    SendEvent(kEarnVirtualCurrency, {{kValue, value}, {kVirtualCurrencyName, currency}, {kSource, source}});
}

void TrackingManager::OnSpendCurrency(std::int64_t value, OptionalText currency, OptionalText itemName) {
    SendEvent(kSpendVirtualCurrency, {{kValue, value}, {kVirtualCurrencyName, currency}, {kItemName, itemName}});
}

// Nothing here checks that the purchase is the first; that is up to the caller.
void TrackingManager::OnFirstIAPPurchased() {
    SendEvent("in_app_purchase_1");
}

}  // namespace pelora::tracking
