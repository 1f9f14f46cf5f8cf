#include "screens/flow/damaged_data_popup.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <span>

#include <fmt/format.h>

#include "board/sound_manager.h"
#include "board/state/game_defines.h"
#include "definitions/settings/global_config.h"
#include "engine/text/utf8.h"

namespace pelora {
namespace {

using Kind = DamagedData::Damage::Kind;

/// A part of the player's state that the loss of another entry leaves as it was, and the entry that holds it.
struct Kept {
    std::string_view words;
    std::string_view entry;
};

constexpr Kept kBoardKeeps[] = {{"level", "UserData"}, {"score", "UserData"}, {"coins", "UserCurrency"}};
constexpr Kept kChoiceKeeps[] = {{"boosters", "UserData"}};

constexpr std::string_view kAfresh = "This starts afresh, as for a new player.";

/// What a save entry holds, in the player's words.
struct EntryWords {
    std::string_view entry;
    std::string_view held;
    /// What the player finds in its place, when it is not the cloud's copy.
    std::string_view afresh = kAfresh;
    /// The cloud document keeps it too, and wins over the device at each start that keeps the document.
    bool inCloud = true;
    /// What its loss leaves alone, said as `keptWords` of those whose own entries are sound.
    std::span<const Kept> keeps = {};
    std::string_view keptWords = {};
};

constexpr EntryWords kEntries[] = {
    {"UserBoardSaveData", "The board and tray of the level in play",
     "The level goes on from an empty board with new pieces.", false, kBoardKeeps, "Your {} are kept."},
    {"SelectBoosterLocalData", "The boosters chosen for the level in play", "None is chosen now.", false, kChoiceKeeps,
     "The {} you own are kept."},
    {"UserData", "Your level, score, boosters, cards and settings"},
    {"UserCurrency", "Your coins and cash"},
    {"UserInventory", "Your items and chest keys"},
    {"UserCollectionSaveData", "Your donuts' levels and cards", kAfresh, false},
    {"UserSaveData", "Today's daily tasks and the bakery's timers", kAfresh, false},
    {"UserQuest", "Your quests"},
    {"UserAchievement", "Your achievements", kAfresh, false},
    {"UserProgress", "Your progress tracks and pass"},
    {"UserArena", "Your arena season"},
    {"UserShop", "The shops' stock"},
    {"UserStore", "The offers and your purchases"},
    {"UserOnlineReward", "Your rewards for time played"},
    {"UserGatcha", "The prize wheel and lucky boxes", kAfresh, false},
    {"UserTutorial", "The tutorial steps you have done"},
    {"UserSocialData", "Your friend invites"},
    {"UpdateJournal", "The record of your progress on its way to the cloud",
     "Whatever of it had not reached the cloud is lost, and your cloud save holds.", false},
    {"Backup", "A copy kept of a save found damaged before", "Nothing of your game went with it.", false},
};

constexpr EntryWords kSomeEntry = {{}, "Some of your saved progress", kAfresh, false};

/// What a part of a save entry holds, in the player's words: one of its items, several, and what its loss leaves.
struct PartWords {
    std::string_view entry;
    std::string_view part;
    std::string_view one;
    std::string_view several;
    std::string_view kept;
};

constexpr PartWords kParts[] = {
    {"UserBoardSaveData", "boostersUnderway", "A booster in use on the board", "{} boosters in use on the board",
     "The board, the tray and your other boosters are kept."},
};

const EntryWords& WordsOf(std::string_view entry) {
    const auto* found = std::ranges::find(kEntries, entry, &EntryWords::entry);
    return found != std::end(kEntries) ? *found : kSomeEntry;
}

/// The cloud document that the start has read took the place of the damaged entry.
bool PutBack(const EntryWords& words) {
    return words.inCloud && GlobalConfig::Ins().StoreRemoteData();
}

std::string_view FileWords(std::string_view file) {
    if (file == "device.db") return "Your save file";
    if (file == "backend.db") return "The file of your account and cloud save";
    return "A file of the bakery";
}

/// "a", "a and b", "a, b and c"; items that are lists themselves are kept apart as "a; b; and c".
std::string Listed(const std::vector<std::string>& items) {
    if (items.size() < 2) return fmt::format("{}", fmt::join(items, ""));
    const bool lists = items.size() > 2 && std::ranges::any_of(items, [](const std::string& item) {
                           return item.find(',') != std::string::npos || item.find(" and ") != std::string::npos;
                       });
    return fmt::format("{}{} and {}", fmt::join(items.begin(), items.end() - 1, lists ? "; " : ", "), lists ? ";" : "",
                       items.back());
}

constexpr std::string_view kPutBack = "Your cloud save put this back.";

/// Says `instead` of several entries.
std::string_view OfSeveral(std::string_view instead) {
    if (instead == kAfresh) return "These start afresh, as for a new player.";
    if (instead == kPutBack) return "Your cloud save put these back.";
    return instead;
}

/// Words the reports of one start as a whole: no sentence says that something is kept which another report found
/// damaged, and entries that came to the same end are named together.
class Wording {
public:
    explicit Wording(const std::vector<DamagedData::Damage>& found) {
        for (const DamagedData::Damage& damage : found) {
            if (damage.kind == Kind::Entry) damaged_.push_back(damage.what);
        }
        for (const DamagedData::Damage& damage : found) {
            if (damage.kind == Kind::Entry) {
                AddEntry(damage);
            } else {
                told_.push_back({.text = DescribeFile(damage)});
            }
        }
    }

    /// A paragraph for each, in the order of the reports.
    std::vector<std::string> Paragraphs() const {
        std::vector<std::string> paragraphs;
        for (const Told& told : told_) {
            if (told.held.empty()) {
                paragraphs.push_back(told.text);
                continue;
            }
            const bool several = told.held.size() > 1;
            std::string text =
                fmt::format("{} could not be read. {}", Listed(told.held), several ? OfSeveral(told.text) : told.text);
            if (!told.keptIn.empty()) {
                text += fmt::format("\n{} kept inside {}.",
                                    several ? "Copies of the damaged saves are" : "A copy of the damaged save is",
                                    told.keptIn);
            }
            paragraphs.push_back(std::move(text));
        }
        return paragraphs;
    }

private:
    /// A file's damage, or entries that were lost to the same end: what they held, what came of it, and the file that
    /// keeps their copies when each has its own.
    struct Told {
        std::vector<std::string_view> entries;
        std::vector<std::string> held;
        std::string text;
        std::string keptIn;
    };

    static std::string DescribeFile(const DamagedData::Damage& damage) {
        const std::string_view file = FileWords(damage.what);
        switch (damage.kind) {
            case Kind::EmptyFile: return fmt::format("{}, {}, was empty, so it started afresh.", file, damage.what);
            case Kind::Log:
                return fmt::format(
                    "{}, {}, lost its latest changes: they were damaged, and the game goes on from the save before "
                    "them.\nThey are kept as {}.",
                    file, damage.what, damage.keptAs);
            case Kind::Part: return DescribePart(damage);
            case Kind::File:
            case Kind::Entry: break;
        }
        // What the file held and could not be read is told entry by entry, unless the file no longer names it.
        return fmt::format(
            "{}, {}, was damaged. All that could be read of it is back{}.\nThe damaged file is kept as {}.", file,
            damage.what, damage.unnamedLosses ? "; the rest started afresh" : "", damage.keptAs);
    }

    static std::string DescribePart(const DamagedData::Damage& damage) {
        const auto* words = std::ranges::find_if(
            kParts, [&](const PartWords& part) { return part.entry == damage.what && part.part == damage.part; });
        std::string text;
        if (words == std::end(kParts)) {
            std::string held(WordsOf(damage.what).held);
            held.front() = static_cast<char>(std::tolower(held.front()));
            text = fmt::format("Some of {} could not be read, and is lost. The rest is kept.", held);
        } else if (damage.count > 1) {
            text = fmt::format("{} could not be read, and are lost. {}",
                               fmt::format(fmt::runtime(words->several), damage.count), words->kept);
        } else {
            text = fmt::format("{} could not be read, and is lost. {}", words->one, words->kept);
        }
        return text + fmt::format("\nA copy of the damaged save is kept inside {}.", damage.keptIn);
    }

    void AddEntry(const DamagedData::Damage& damage) {
        const EntryWords& words = WordsOf(damage.what);
        std::string instead(PutBack(words) ? kPutBack : words.afresh);
        std::vector<std::string> kept;
        for (const Kept& part : words.keeps) {
            // What the cloud put back is not the device's own, and is told as such.
            if (std::ranges::find(damaged_, part.entry) == damaged_.end()) kept.emplace_back(part.words);
        }
        if (!kept.empty()) instead += ' ' + fmt::format(fmt::runtime(words.keptWords), Listed(kept));
        // An entry lost with its file has no copy of its own: the file's is told.
        const std::string keptIn = damage.keptAs.empty() ? std::string() : damage.keptIn;

        auto same = std::ranges::find_if(told_, [&](const Told& told) {
            return !told.held.empty() && told.text == instead && told.keptIn == keptIn;
        });
        if (same == told_.end()) same = told_.insert(told_.end(), {.text = std::move(instead), .keptIn = keptIn});
        if (std::ranges::find(same->entries, words.entry) != same->entries.end()) return;
        same->entries.push_back(words.entry);
        std::string held(words.held);
        if (!same->held.empty()) held.front() = static_cast<char>(std::tolower(held.front()));
        same->held.push_back(std::move(held));
    }

    std::vector<std::string_view> damaged_;
    std::vector<Told> told_;
};

}  // namespace

void DamagedDataPopup::Show(std::vector<DamagedData::Damage> found) {
    BasePopup::ShowWithParams(kName, {std::move(found)});
}

std::string DamagedDataPopup::FolderLines(const std::filesystem::path& folder) {
    return BreakLines(folder.string(), kFolderLine);
}

void DamagedDataPopup::SetParams(const ScreenParams& params) {
    const auto& found = std::any_cast<const std::vector<DamagedData::Damage>&>(params.at(0));
    std::vector<std::string> lines = Wording(found).Paragraphs();
    if (lines.size() > kMostNamed) {
        const std::size_t more = lines.size() - kMostNamed;
        lines.resize(kMostNamed);
        lines.push_back(fmt::format("And {} more.", more));
    }
    damagesText->style.size = kTextSize;
    damagesText->SetText(fmt::format("{}", fmt::join(lines, "\n\n")));
    // A long notice is set smaller, so that the popup keeps to the screen.
    const float width = damagesText->GetNode().SizeDelta().x;
    while (damagesText->style.size > kSmallestText && damagesText->PreferredHeight(width) > kMostTextHeight) {
        damagesText->style.size -= 2;
    }
    damagesText->GetNode().MarkLayoutChanged();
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
