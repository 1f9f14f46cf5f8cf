#pragma once

#include <vector>

#include "analytics/promotion/igp_game_info.h"
#include "engine/graphics/image.h"
#include "engine/routines/task.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace pelora {

/// A rating as a row of stars, of which one may be partly filled.
class UIGameRankPoint : public Component {
public:
    void SetValue(float value);

    /// Without stars of its own, it takes the images below its node.
    void OnCreate() override;

    std::vector<Handle<Image>> stars;
};

/// The card of one promoted game. The buttons, the rating and the two store marks are optional.
class UIGameSelectionInfo : public Component {
public:
    void SetData(const IGPGameInfo& game);
    Task<> UpdateGameImage(const IGPGameInfo& game);
    Task<> UpdateGameIcon(const IGPGameInfo& game);

    void OnClick();
    /// Opens nothing but a web page.
    void OnPolicy();

    void OnFirstFrame() override;

    Handle<Label> nameText;
    Handle<Label> storeText;
    Handle<Image> gameIcon;
    Handle<Image> gameImage;
    Handle<Button> openButton;
    Handle<Button> policyButton;
    Handle<UIGameRankPoint> rankPoint;
    Handle<Node> androidNode;
    Handle<Node> iOSNode;
    IGPGameInfo gameInfo;

private:
    Task<> ShowWhenLoaded(Image& image, std::string gameId, Task<std::optional<Texture>> load);
};

/// Two different promoted games, picked at random each time it is shown. Both cards hide while there are no two.
class UIGameSelection : public Component {
public:
    void UpdateUI();
    void OnFetchDone();

    void OnEnable() override;
    void OnDisable() override { StopListening(); }

    Handle<UIGameSelectionInfo> game1;
    Handle<UIGameSelectionInfo> game2;

private:
    void ShowCards(bool shown);
    void StopListening();

    bool fechtDoneListenning_ = false;
};

/// Builds the two cards side by side, 824 units wide in all.
UIGameSelection& AddGameSelection(Node& parent);

}  // namespace pelora
