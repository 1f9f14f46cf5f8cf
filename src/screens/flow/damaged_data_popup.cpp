#include "screens/flow/damaged_data_popup.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "board/sound_manager.h"
#include "board/state/game_defines.h"
#include "definitions/settings/global_config.h"

namespace pelora {
namespace {

using Kind = DamagedData::Damage::Kind;

/// What a save entry holds, in the player's words.
struct EntryWords {
    std::string_view entry;
    std::string_view held;
    /// What the player finds in its place, when it is not the cloud's copy.
    std::string_view afresh = "This starts afresh, as for a new player.";
    /// The cloud document keeps it too, and wins over the device at each start that keeps the document.
    bool inCloud = true;
};

constexpr EntryWords kEntries[] = {
    {"UserBoardSaveData", "The board and tray of the level in play",
     "The level goes on from an empty board with new pieces. Your level, score and coins are kept.", false},
    {"SelectBoosterLocalData", "The boosters chosen for the level in play",
     "None is chosen now. The boosters you own are kept.", false},
    {"UserData", "Your level, score, boosters, cards and settings"},
    {"UserCurrency", "Your coins and cash"},
    {"UserInventory", "Your items and chest keys"},
    {"UserCollectionSaveData", "Your donuts' levels and cards", {}, false},
    {"UserSaveData", "Today's daily tasks and the bakery's timers", {}, false},
    {"UserQuest", "Your quests"},
    {"UserAchievement", "Your achievements", {}, false},
    {"UserProgress", "Your progress tracks and pass"},
    {"UserArena", "Your arena season"},
    {"UserShop", "The shops' stock"},
    {"UserStore", "The offers and your purchases"},
    {"UserOnlineReward", "Your rewards for time played"},
    {"UserGatcha", "The prize wheel and lucky boxes", {}, false},
    {"UserTutorial", "The tutorial steps you have done"},
    {"UserSocialData", "Your friend invites"},
    {"UpdateJournal", "The record of your progress on its way to the cloud",
     "Whatever of it had not reached the cloud is lost, and your cloud save holds.", false},
};

constexpr EntryWords kSomeEntry = {{}, "Some of your saved progress", {}, false};

std::string_view FileWords(std::string_view file) {
    if (file == "device.db") return "Your save file";
    if (file == "backend.db") return "The file of your account and cloud save";
    return "A file of the bakery";
}

std::string DescribeEntry(const DamagedData::Damage& damage) {
    const auto* found = std::ranges::find(kEntries, damage.what, &EntryWords::entry);
    const EntryWords& words = found != std::end(kEntries) ? *found : kSomeEntry;
    // The cloud document that the start has read took the place of the damaged entry.
    const std::string_view instead =
        words.inCloud && GlobalConfig::Ins().StoreRemoteData() ? "Your cloud save put this back." : words.afresh;
    return fmt::format("{} could not be read. {}\nA copy of the damaged save is kept inside {}.", words.held, instead,
                       damage.keptIn);
}

std::string Describe(const DamagedData::Damage& damage) {
    const std::string_view file = FileWords(damage.what);
    switch (damage.kind) {
        case Kind::Entry: return DescribeEntry(damage);
        case Kind::EmptyFile: return fmt::format("{}, {}, was empty, so it started afresh.", file, damage.what);
        case Kind::Log:
            return fmt::format(
                "{}, {}, lost its latest changes: they were damaged, and the game goes on from the save before them.\n"
                "They are kept as {}.",
                file, damage.what, damage.keptAs);
        case Kind::File: break;
    }
    return fmt::format(
        "{}, {}, was damaged. All that could be read of it is back; the rest started afresh.\n"
        "The damaged file is kept as {}.",
        file, damage.what, damage.keptAs);
}

}  // namespace

void DamagedDataPopup::Show(std::vector<DamagedData::Damage> found) {
    BasePopup::ShowWithParams(kName, {std::move(found)});
}

std::string DamagedDataPopup::FolderLines(const std::filesystem::path& folder) {
    const std::string name = folder.string();
    std::string lines, line;
    for (const auto part : std::views::split(name, '/')) {
        const std::string piece = std::string(part.begin(), part.end()) + '/';
        if (!line.empty() && line.size() + piece.size() > kFolderLine) lines += std::exchange(line, {}) + '\n';
        line += piece;
    }
    line.pop_back();
    return lines + line;
}

void DamagedDataPopup::SetParams(const ScreenParams& params) {
    const auto& found = std::any_cast<const std::vector<DamagedData::Damage>&>(params.at(0));
    std::vector<std::string> lines;
    for (const DamagedData::Damage& damage : found | std::views::take(kMostNamed)) lines.push_back(Describe(damage));
    if (found.size() > kMostNamed) lines.push_back(fmt::format("And {} more.", found.size() - kMostNamed));
    damagesText->SetText(fmt::format("{}", fmt::join(lines, "\n\n")));
}

void DamagedDataPopup::OnShow() {
    Popup::OnShow();
    PlaySfx(SFXDefine::kShowError);
}

void DamagedDataHandler::OnCreate() {
    DamagedData::Ins().onReport.Add(*this, [this] { World::Current().Post(*this, [this] { Tell(); }); });
}

void DamagedDataHandler::Tell() {
    if (std::vector found = DamagedData::Ins().Take(); !found.empty()) DamagedDataPopup::Show(std::move(found));
}

}  // namespace pelora
