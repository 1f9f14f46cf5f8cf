#include "progression/gacha/user_gatcha.h"

#include "foundation/helpers/list_ext.h"

namespace pelora {
namespace {

constexpr int kWheelsTurn = 1;

/// A new record of one of the definitions: another than that of `replaced`, when there is a choice.
template <class Game, class Detail>
std::shared_ptr<Game> DrawGame(const std::vector<Detail>& definitions, const std::shared_ptr<Game>& replaced) {
    std::vector<const Detail*> choices;
    for (const Detail& definition : definitions) choices.push_back(&definition);
    if (replaced && choices.size() > 1) std::erase(choices, replaced->Detail());
    return std::make_shared<Game>(*ListExt::Random(choices));
}

}  // namespace

void UserGatcha::Fields(FieldList& f) {
    f("type", type_);
    f("spin", spin_);
    f("luckyBoxes", luckyBoxes_);
    f("endTime", endTime_);
}

void UserGatcha::OnLoad() {
    if ((!spin_ || spin_->Detail()) && (!luckyBoxes_ || luckyBoxes_->Detail())) return;
    // The game is no longer configured, so the next day brings another.
    spin_.reset();
    luckyBoxes_.reset();
    endTime_ = Calendar::Ins().Today();
}

void UserGatcha::UpdateNewDayLogin() {
    if (LastSeconds() <= 0) {
        StartNextGame();
    } else if (spin_) {
        spin_->SetFreeSpin(spin_->Detail()->freePerDay);
    }
    DirtyAndNotify();
}

void UserGatcha::StartNextGame() {
    const GatchaAsset& asset = GatchaAsset::Ins();
    // A damaged save may hold any number here; the turns go on from its evenness.
    type_ = type_ % 2 == 0 ? 1 : 0;
    const SpinPtr lastWheel = std::exchange(spin_, nullptr);
    const LuckyBoxesPtr lastBoxes = std::exchange(luckyBoxes_, nullptr);

    if (!asset.spins.empty() && (type_ == kWheelsTurn || asset.luckyBoxes.empty())) {
        spin_ = DrawGame(asset.spins, lastWheel);
        endTime_ = Calendar::Ins().Today().AddDays(asset.spinDuration);
    } else if (!asset.luckyBoxes.empty()) {
        luckyBoxes_ = DrawGame(asset.luckyBoxes, lastBoxes);
        endTime_ = Calendar::Ins().Today().AddDays(asset.luckyBoxDuration);
    }
}

}  // namespace pelora
