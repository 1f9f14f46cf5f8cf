#pragma once

namespace pelora {

/// The leaderboard screens, which the game does not place: "LeaderboardTab", "ScoreRangeSample", and "RankUpSample"
/// with its short form "RankUpNearSample". Opening one puts made-up bakers on its board.
void AddLeaderboardSamples();

/// "GameSelectionSample": two of the promoted games.
void AddPromotionSample();

}  // namespace pelora
