/*
 * Builds the look of a score row and the areas that show such rows. ScoreRowLook creates the
 * labels, hands them to the record and subscribes to its onShown event, through which the row
 * restyles itself for each score. The list template, the centre list and the player's own row all
 * go through it, so a change there reaches all three.
 */
#include "social/leaderboards/lists/leaderboard_layout.h"

#include "ui/theme/theme.h"
#include "userdata/profile/user_data.h"

namespace pelora::theme {
namespace {

// Indexed by rank minus one, so the order matters: rank 1 takes the first picture and rank 3 the
// last.
constexpr const char* kMedals[] = {"icons/medal", "icons/medal_silver", "icons/medal_bronze"};
constexpr float kRowWidth = 860;
/// Above the middle, because of the row's lip.
constexpr float kLift = 7;

}  // namespace

void ScoreRowLook(UILeaderboardRecord& record) {
    Node& root = Place(record).Size(kRowWidth, kScoreRowHeight);
    const Handle<Image> face = ListRow(root);
    const Handle<Image> medal = Picture(root, {}, 92).At(kLeft, 72, kLift);
    record.rankText = Heading(root, {}, 50).Tint(kLatte).Size(104, 70).At(kLeft, 72, kLift);
    record.nameNormalText = Heading(root, {}, 44).Fill({140, 10, 270, 24}).Align(kLeft);
    // Names come from other players, and markup in one must appear as plain text.
    record.nameNormalText->SetRichText(false);
    auto score = Slab(root, kBiscuit, 34).Size(216, 68).Inside(kRight, 24, kLift);
    Icon(score, "star", 76).At(kLeft, 14, 2);
    record.scoreText = Heading(score, {}, 42).Fill({56, 0, 16, 0});

    // The face and the medal are locals, so their handles are captured by value. SetData fills the
    // labels before it raises this event, which lets the handler replace the name.
    record.onShown.Add(record, [&record, face, medal](const LeaderboardScore& shown) {
        const bool mine = shown.UserId() == UserData::UserId();
        // The lower bound also keeps out kNoRank, -1, which would otherwise index before the
        // array.
        const bool onPodium = shown.Rank() >= 1 && shown.Rank() <= std::ssize(kMedals);
        face->sprite = mine ? "ui/row_done" : "ui/row";
        if (onPodium) medal->sprite = kMedals[shown.Rank() - 1];
        // Both are set every time because a row can be given another score: one that showed rank 2
        // and now gets rank 9 must lose its medal and regain its number.
        medal->GetNode().SetActive(onPodium);
        record.rankText->GetNode().SetActive(!onPodium);
        // A report carries no name, so a player has none until one is sent.
        if (shown.UserName().empty()) record.nameNormalText->SetText(mine ? "You" : "A baker");
    });
}

Template ScoreRowTemplate() {
    return {"LeaderboardRecord", [](Node& root) {
                // LeaderboardViewHolder looks for the group on the row's root, and SetEmpty can't
                // blank a row without it.
                root.Add<CanvasGroup>();
                ScoreRowLook(root.Add<UILeaderboardRecord>());
            }};
}

Placed<UICenterLeaderboard> CenterScoresArea(Node& parent, std::string leaderboardId) {
    auto& center = Box(parent, "CenterScores").Add<UICenterLeaderboard>();
    center.leaderboardId = std::move(leaderboardId);
    center.container = Column(center.GetNode(), kScoreRowSpacing);
    center.prefab = ScoreRowTemplate();
    return Place(center);
}

Placed<UIMyLeaderboardRecord> MyScoreRow(Node& parent, std::string leaderboardId) {
    auto& record = parent.AddChild("MyScore").Add<UIMyLeaderboardRecord>();
    record.leaderboardId = std::move(leaderboardId);
    ScoreRowLook(record);
    return Place(record);
}

}  // namespace pelora::theme
