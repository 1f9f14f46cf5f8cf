/*
 * Connects test controls to the tutorials and the currencies. The base class hides the node in
 * `OnCreate`, so a subclass with its own `OnCreate` has to call the base version to stay hidden.
 */
#include "core/cheat_buttons.h"

#include "core/tutorial/tutorial_manager.h"
#include "core/tutorial/user_tutorial.h"
#include "userdata/currency/user_currency.h"

namespace pelora {

void CheatButton::OnCreate() {
    GetNode().SetActive(false);
}

void CheatSkipButton::OnFirstFrame() {
    GetNode().Require<Button>().onClick.Add(*this, [] { TutorialManager::Ins().EndTutorial(false); });
}

void CheatTutorial::OnCreate() {
    CheatButton::OnCreate();
    replayButton->onClick.Add(this, &CheatTutorial::OnReplayClick);
}

void CheatTutorial::OnEnable() {
    // Filled anew at each enabling, so entries do not double. Options keep the order of the
    // asset's list, which lets `OnReplayClick` use the dropdown's value as an index.
    dropdown->ClearOptions();
    for (const TutorialDetail& tutorial : TutorialAsset::Ins().tutorials) dropdown->AddOption(tutorial.name);
}

void CheatTutorial::OnReplayClick() {
    const std::vector<TutorialDetail>& tutorials = TutorialAsset::Ins().tutorials;
    const int index = dropdown->Value();
    // With three tutorials only 0 to 2 pass; an empty list lets nothing through.
    if (index >= 0 && index < std::ssize(tutorials)) UserTutorial::Ins().ResetTutorial(tutorials[index].id);
}

void CheatCurrencyBtn::OnCreate() {
    CheatButton::OnCreate();
    GetNode().Require<Button>().onClick.Add(this, &CheatCurrencyBtn::CheatMoney);
}

void CheatCurrencyBtn::CheatMoney() {
    // A name that yields no currency leaves the click without effect.
    if (Currency* currency = UserCurrency::Get(currencyName)) currency->AddValue(value, true, UnitApplyType::Single);
}

}  // namespace pelora
