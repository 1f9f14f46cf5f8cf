/*
 * Runs both ends of the invite flow against a cloud list kept for each inviter. On the friend's
 * side, the id found in a received link picks the list that gets a record with the friend's own
 * id. On the inviter's side, the records are read into remoteInviteRewards_, reduced to friends
 * not yet counted, and added to the stored count to choose the tier held in inviteReward_.
 * Clearing works on the records of the last read, so a read has to come first.
 */
#include "social/invites/game_social.h"

#include <algorithm>

#include "cloud/firebase_manager.h"
#include "definitions/settings/third_party_config.h"
#include "engine/core/log.h"
#include "engine/data/enum_names.h"
#include "foundation/platform/uri_ext.h"
#include "platform/cloud/document_store.h"
#include "platform/encoding/url.h"
#include "platform/share_sheet.h"
#include "progression/reward_consumer.h"
#include "social/invites/user_social_data.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr char kInvitedId[] = "InvitedId";

// Three segments name the list itself; ClearRemoteInviteRewards appends a record's id as a fourth
// to name one document.
DocumentPath InviteListOf(const std::string& inviterId) {
    return {GameSocial::InviteRewardsCollection, inviterId, "List"};
}

/// Anyone can write a link, so its id counts only when it names one document, and another player's.
std::optional<std::string> InviterIn(const std::optional<DynamicLink>& link) {
    if (!link || Url::Parse(link->url).query.empty()) return std::nullopt;
    const auto parameters = UriExt::DecodeQueryParameters(link->url);
    if (!parameters.contains(GameSocial::inviteBy)) return std::nullopt;
    const std::string& id = parameters.at(GameSocial::inviteBy);
    if (id.empty() || id.find('/') != std::string::npos || id == UserData::UserId()) return std::nullopt;
    return id;
}

/// Other players write the records: one that is malformed names nobody, and is deleted with the rest.
RemoteInviteData ReadRecord(const Document& document) {
    const Json* invitedId = document.fields.Find(kInvitedId);
    return {.InvitedId = invitedId && invitedId->IsText() ? invitedId->AsText() : "", .Id = document.id};
}

/// The friends named by the records who are not in the count yet, each once however many records name them.
std::vector<std::string> NewFriends(const std::vector<RemoteInviteData>& records) {
    std::vector<std::string> friends;
    for (const RemoteInviteData& record : records) {
        const std::string& id = record.InvitedId;
        // With B already counted, records that name A, B, A and nobody give just A.
        if (id.empty() || UserSocialData::Ins().HasCounted(id) || std::ranges::find(friends, id) != friends.end())
            continue;
        friends.push_back(id);
    }
    return friends;
}

// The last match wins, so the tiers have to be listed in rising order of require. The result
// points into RewardAsset's list and is kept in inviteReward_, so that list must stay in place.
// Null when no tier is reached.
const InviteReward* TierReachedBy(int count) {
    const InviteReward* reached = nullptr;
    for (const InviteReward& tier : RewardAsset::Ins().inviteRewards) {
        if (tier.require < count) reached = &tier;
    }
    return reached;
}

}  // namespace

Task<std::string> GameSocial::GetOrCreateInviteLink() {
    // The service is asked only while no link is stored. A player id of 42 ends the long address
    // in /?inviteby=42, the parameter that InviterIn looks for.
    if (UserSocialData::InviteLink().empty()) {
        const FirbaseConfig& config = ThirdPartyConfig::Ins().firbaseConfig;
        const DynamicLink link = co_await FirebaseManager::CreateShortLinkAsync(
            fmt::format("{}/?{}={}", config.dynamicLinkDomain, inviteBy, UserData::UserId()), config.dynamicLinkPrefix);
        UserSocialData::SetInviteLink(link.url);
    }
    co_return UserSocialData::InviteLink();
}

Task<> GameSocial::Share(std::string content, std::string url) {
    co_await Service<ShareSheet>().Share(std::move(content), std::move(url), ShareTarget::Any);
}

Task<> GameSocial::ShareViaMessenger(std::string content, std::string url) {
    const ShareReport report =
        co_await Service<ShareSheet>().Share(std::move(content), std::move(url), ShareTarget::Messenger);
    Log::Info("OnShareCallback {} {}", EnumName(report.result), report.target);
}

bool GameSocial::HasMessenger() {
    return Service<ShareSheet>().HasTarget(ShareTarget::Messenger);
}

Task<> GameSocial::CheckInvitedByInviteLink() {
    const std::optional<std::string> inviter = InviterIn(FirebaseManager::ReceivedDynamicLink());
    if (!inviter) co_return;
    if (RewardAsset::Ins().inviteRewards.empty()) co_return Log::Warning("========> No Invite Rewards");
    try {
        // No earlier record is looked for here, so a friend who opens the link again can be listed
        // twice; NewFriends evens that out.
        co_await Service<DocumentStore>().Add(InviteListOf(*inviter), Json::Object({{kInvitedId, UserData::UserId()}}));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

Task<> GameSocial::CheckRewardByInviteLink() {
    if (UserSocialData::InviteLink().empty()) co_return;
    // Kept because clearing deletes exactly these records: one that arrives after this read stays
    // for the next check.
    Ins().remoteInviteRewards_ = co_await GetRemoteInviteRewards();

    std::vector<std::string> friends = NewFriends(RemoteInviteRewards());
    const auto* tier = TierReachedBy(InviteCount() + static_cast<int>(friends.size()));
    // Leaving here keeps the records in the cloud, so the same friends are found again at the next
    // check.
    if (!tier) co_return;
    // The offer is made before the delete and does not depend on it. If the delete fails, the
    // friends stay uncounted, and the records that remain name them again at the next check.
    if (UserSocialData::Ins().CanClaimInviteReward(tier->require)) Ins().inviteReward_ = tier;

    // A friend is in the list or in the count, and never in both.
    if (RemoteInviteRewards().empty() || !co_await ClearRemoteInviteRewards()) co_return;
    UserSocialData::Ins().Count(std::move(friends));
    UserSocialData::Ins().Save();
}

Task<std::vector<RemoteInviteData>> GameSocial::GetRemoteInviteRewards() {
    std::vector<RemoteInviteData> records;
    try {
        for (const Document& document : co_await Service<DocumentStore>().GetAll(InviteListOf(UserData::UserId()))) {
            records.push_back(ReadRecord(document));
        }
    } catch (const std::exception& error) {
        // A failed read continues as an empty list, so a tier that the stored count reaches alone
        // can still be offered.
        Log::Error("{}", error.what());
    }
    co_return records;
}

Task<bool> GameSocial::ClearRemoteInviteRewards() {
    std::vector<DocumentPath> documents;
    for (const RemoteInviteData& record : RemoteInviteRewards()) {
        documents.emplace_back(InviteListOf(UserData::UserId())).push_back(record.Id);
    }
    try {
        if (!documents.empty()) co_await Service<DocumentStore>().DeleteBatch(std::move(documents));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return false;
    }
}

std::optional<ConsumedRewards> GameSocial::ClaimInviteReward() {
    const auto* tier = InviteReward();
    UserSocialData& social = UserSocialData::Ins();
    if (!tier || !social.CanClaimInviteReward(tier->require)) return std::nullopt;
    // The tier and its reward, or neither.
    const SaveTogether together;
    // The offer stays set after a claim, so this mark is what makes a second call return nothing.
    social.AddClaimedInviteRewards(tier->require);
    social.Save();
    return *RewardConsumer::ConsumeReward(tier->rewardDetail, 1);
}

int GameSocial::InviteCount() {
    return UserSocialData::InviteCount();
}

}  // namespace pelora
