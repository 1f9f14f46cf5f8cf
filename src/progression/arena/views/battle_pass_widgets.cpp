/*
 * Shows the player's level, exp and season on the button, the progress card and the season line.
 * The card and the season line redraw from the pass at each change. The button keeps its own last
 * shown level and exp: OnNotify leaves them behind when tokens are expected, the first token
 * starts a chain of fills, and CatchUp ends the chain by copying the present values.
 */
#include "progression/arena/views/battle_pass_widgets.h"

#include <algorithm>

#include "foundation/helpers/string_ext.h"
#include "progression/arena/user_arena.h"
#include "ui/helpers/optional_parts.h"

namespace pelora {
namespace {

constexpr double kFillSeconds = 1;

void ShowLevel(const Handle<Label>& label, int level) {
    SetPartText(label, level == UserArena::kNoLevel ? "-" : std::to_string(level));
}

void ShowExp(const Handle<UIProgress>& bar, int exp, int level) {
    if (bar) bar->SetProgress(exp, UserArena::RequireOf(level));
}

}  // namespace

void UIBattlePassButton::OnFirstFrame() {
    if (tokenCollect) {
        tokenCollect->OnStart.Add(this, &UIBattlePassButton::DisplayLastValue);
        tokenCollect->OnProcess.Add(this, &UIBattlePassButton::OnCollectProccess);
    }
    UserArena::Ins().onNewSeason.Add(this, &UIBattlePassButton::CatchUp);
    UserArena::Ins().Subscribe(*this);
}

void UIBattlePassButton::OnDisable() {
    // The fill runs only while the component is enabled, so its OnComplete may not come. Without
    // this reset playingAnim_ would stay true and block later fills.
    if (LocalData::Find<UserArena>()) CatchUp();
}

void UIBattlePassButton::OnNotify(IObservable&, const Scopes&) {
    ShowPart(highlightNode, UserArena::Ins().HaveRewardCanClaim());
    if (!playingAnim_ && (!tokenCollect || Jumped())) CatchUp();
}

bool UIBattlePassButton::Jumped() const {
    const UserArena& arena = UserArena::Ins();
    // With a MaxLevel() of 30, going from 30 to 31 is a claim of the final reward, while going
    // from 28 to 30 is a gain that tokens will bring.
    const bool claimedFinal = arena.Level() > std::max(lastLevel_, ArenaAsset::Ins().MaxLevel());
    return lastLevel_ == UserArena::kNoLevel || claimedFinal;
}

void UIBattlePassButton::CatchUp() {
    const UserArena& arena = UserArena::Ins();
    // Has to be cleared before DisplayLastValue, which draws nothing during a fill.
    playingAnim_ = false;
    lastLevel_ = arena.Level();
    lastEXP_ = arena.EXP();
    DisplayLastValue();
}

void UIBattlePassButton::DisplayLastValue() const {
    if (playingAnim_) return;
    ShowLevel(levelText, lastLevel_);
    ShowExp(progress, lastEXP_, lastLevel_);
}

void UIBattlePassButton::OnCollectProccess(int count, float) {
    if (count == 1) PlayAnim();
}

void UIBattlePassButton::PlayAnim() {
    if (playingAnim_ || !ActiveAndEnabled()) return;
    playingAnim_ = true;
    DoTweenEXP(lastEXP_, lastLevel_);
}

void UIBattlePassButton::DoTweenEXP(int fromEXP, int currentLevel) {
    // Asks the pass anew at each call, so a gain that arrives during a fill can still carry the
    // chain on to the next level.
    const auto levelIsDone = [currentLevel] { return currentLevel < UserArena::Ins().Level(); };
    // Going from level 3 with 40 exp to level 5 with 10, the fills run from 40 to the requirement
    // of level 3, from 0 to that of level 4, and from 0 to 10.
    const int toEXP = levelIsDone() ? UserArena::RequireOf(currentLevel) : UserArena::Ins().EXP();
    if (animSfx) animSfx->Play();
    TweenValue(WhileEnabled(), fromEXP, toEXP, kFillSeconds, [=, this](int exp) {
        ShowExp(progress, exp, currentLevel);
    }).OnComplete([=, this] {
        if (!levelIsDone()) return CatchUp();
        ShowLevel(levelText, UserArena::Ins().Level());
        DoTweenEXP(0, currentLevel + 1);
    });
}

void UIBattlePassProgress::OnEnable() {
    // The pass itself, and not its stat, whose observers hear of a gain before the pass has counted it.
    UserArena::Ins().Subscribe(*this);
}

void UIBattlePassProgress::OnDisable() {
    if (auto* arena = LocalData::Find<UserArena>()) arena->Unsubscribe(*this);
}

void UIBattlePassProgress::OnNotify(IObservable&, const Scopes&) {
    const UserArena& arena = UserArena::Ins();
    ShowLevel(levelText, arena.Level());
    ShowExp(progress, arena.EXP(), arena.Level());
    // Exp beyond the requirement leaves 0: 130 against 100 does not show as -30.
    const int left = std::max(0, arena.Require() - arena.EXP());
    SetPartParameter(requireText, "progress", left, StringExt::Format(ArenaAsset::Ins().requireDescription, left));
}

void UIBattlePassSeason::OnFirstFrame() {
    UserArena::Ins().Subscribe(*this);
}

void UIBattlePassSeason::UpdateUI() const {
    const UserArena& arena = UserArena::Ins();
    // The time left is worked out from the calendar at each call, so enabling the view again also
    // corrects the countdown.
    if (countDownTime) countDownTime->StartWithDuration(arena.LastSeconds());
    SetPartParameter(seasonText, "season", arena.Season(), "Season " + std::to_string(arena.Season()));
}

}  // namespace pelora
