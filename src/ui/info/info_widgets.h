#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/platform/device_helpers.h"

namespace pelora {

/// Shows the game's version: "v1.0.0".
class UIVersionText : public Component {
public:
    void OnCreate() override;

    Handle<Label> versionTxt;
};

/// Makes the button on its node open a web address.
class UIOpenLinkButton : public Component {
public:
    void OnFirstFrame() override;

    LinkUrl link;
};

/// One star of a rating, with a button on its node.
class UIRatingStar : public Component {
public:
    void OnFirstFrame() override;

    /// The rating that it stands for.
    int star = 0;
    /// The lit star.
    Handle<Node> starNode;
    Event<int> OnClick;
};

/// Lets the player give stars, and sends the happiest on to the game's store page.
class UIRating : public Component {
public:
    int CurrentRating() const { return currentRating_; }
    void OnStartSelect(int star);
    virtual void DoRate();

    void OnFirstFrame() override;

    int initStar = 4;
    /// Only a rating above this opens the store page.
    int openStoreStar = 4;
    std::vector<Handle<UIRatingStar>> stars;
    Handle<Button> ratingButton;
    Event<int> onRated;

private:
    int currentRating_ = 0;
};

}  // namespace pelora
