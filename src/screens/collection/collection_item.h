#pragma once

#include <string>

#include "board/state/game_configs.h"
#include "engine/ui/button.h"
#include "ui/progress/ui_progress.h"

namespace pelora {

/// One donut of the collection: its level and score, and either the cards gathered so far or the price of its upgrade.
class CollectionItem : public Component {
public:
    /// The record must outlive the item. A donut that the player's collection lacks leaves the item as it was.
    void SetData(const DonutsData& donut);
    void ResetData();
    /// Leads to the shop when the coins do not suffice.
    void OnClickUpgrade();

    Handle<Image> miniIcon;
    Handle<Label> txtName;
    Handle<Label> txtScore;
    Handle<Label> txtLevel;
    std::string prefixScore;
    std::string prefixLevel;
    Handle<Label> txt_CoinUpgrade;
    Handle<Node> rectProgess;
    Handle<Button> btnUpgrade;
    /// Shown at the highest level, in place of both.
    Handle<Node> maxLevelNode;
    Handle<UIProgressBar> progressor;
    Handle<Image> donutSprite;
    Handle<Image> donutGlow;

    Event<> onUpgraded;

    void OnCreate() override;

private:
    const DonutsData* donutsData_ = nullptr;
};

}  // namespace pelora
