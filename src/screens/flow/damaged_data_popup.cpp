#include "screens/flow/damaged_data_popup.h"

#include <ranges>

#include <fmt/format.h>

#include "board/sound_manager.h"
#include "board/state/game_defines.h"

namespace pelora {
namespace {

std::string Describe(const DamagedData::Damage& damage) {
    if (damage.keptAs.empty()) return fmt::format("{} was empty", damage.what);
    return fmt::format("{}, kept as {}", damage.what, damage.keptAs);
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
    if (found.size() > kMostNamed) lines.push_back(fmt::format("and {} more", found.size() - kMostNamed));
    damagesText->SetText(fmt::format("{}", fmt::join(lines, "\n")));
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
