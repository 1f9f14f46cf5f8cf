#pragma once

#include <vector>

#include "definitions/records/ids.h"
#include "engine/text/label.h"
#include "screens/popup.h"

namespace pelora {

/// The parts of one booster's tile.
struct BoosterUI {
    UserStatId stat;
    Handle<Button> boosterBtn;
    Handle<Node> chosenBG;
    Handle<Node> textAmountGO;
    Handle<Label> boosterTextAmount;
    Handle<Button> buyWithCoinBtn;
    bool isChosen = false;
};

/// A booster that can be taken along on a run, or bought when the player has none.
class LevelPlayBooster : public Component {
public:
    static constexpr int kPrice = 400;

    void UpdateBoosterUI() const;

    void OnCreate() override;
    void OnEnable() override;

    BoosterUI boosterUI;

private:
    void OnBoosterBtnClick();
    void OnBuyWithCoinBtnClick() const;
};

/// Starts a new run with the boosters that the player chooses.
class LevelPlayPopup : public Popup {
public:
    static constexpr char kName[] = "LevelPlayPopup";

    static LevelPlayPopup& Show() { return BasePopup::Show<LevelPlayPopup>(kName, PopupShowMethod::NO_QUEUE); }

    void OnCreate() override;

    std::vector<Handle<LevelPlayBooster>> levelPlayBoosters;
    Handle<Button> continueBtn;
    Handle<Label> titleText;

private:
    void OnPlayBtnClick();
};

}  // namespace pelora
