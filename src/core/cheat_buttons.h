#pragma once

#include <string>

#include "definitions/records/ids.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"

namespace pelora {

/// A control for a developer's test screen. It hides itself when it is created, so that one left in a layout never
/// reaches a player; a screen that wants it activates it afterwards.
class CheatButton : public Component {
public:
    void OnCreate() override;
};

/// The button on its node ends the running tutorial as played.
class CheatSkipButton : public CheatButton {
public:
    void OnFirstFrame() override;
};

// These three only carry values, for a test screen to act on.

class CheatActionButton : public CheatButton {
public:
    ActionId actionId;
    int time = 1;
};

class CheatBattleButton : public CheatButton {
public:
    int value = 20;
};

class CheatUserStatButton : public CheatButton {
public:
    UserStatId id;
    int value = 0;
};

/// Lists the tutorials, and lets the chosen one play again.
class CheatTutorial : public CheatButton {
public:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Button> replayButton;
    Handle<Dropdown> dropdown;

private:
    void OnReplayClick();
};

/// The button on its node adds to a currency.
class CheatCurrencyBtn : public CheatButton {
public:
    void OnCreate() override;

    std::string currencyName;
    int value = 100000;

private:
    void CheatMoney();
};

}  // namespace pelora
