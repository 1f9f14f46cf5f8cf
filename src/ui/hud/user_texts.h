#pragma once

#include <string>

#include "definitions/records/ids.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/observer.h"

namespace pelora {

// Each of these follows the player's profile while it is enabled, and catches up when it is enabled again.

/// Shows one of the player's stats between a prefix and a suffix, which are translated when they begin with "TXT_".
class UIUserStat : public Component, public IObserver {
public:
    virtual void UpdateText(const std::string& statValue);

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnEnable() override;
    void OnDisable() override;

    UserStatId stat = kNoId;
    std::string prefix;
    std::string suffix;
    Handle<Label> target;
};

/// Shows one of the player's attributes, in up to two labels.
class UIUserAttribute : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnEnable() override;
    void OnDisable() override;

    UserAttributeId attribute = kNoId;
    /// Shows the text as it is, as is right for what a player has typed.
    Handle<Label> target;
    /// Obeys markup in it.
    Handle<Label> tmTarget;
};

/// Shows the player's profile code.
class UIProfileID : public Component {
public:
    void OnProfileUpdated() const;
    void OnEnable() override;

    Handle<Label> profileId;
};

/// Hides, locks or explains a part of the screen while a feature of the game is locked.
class UIFeatureInfo : public Component {
public:
    virtual void OnFeatureUpdated();
    void OnEnable() override;

    /// What belongs to the feature. It must not be this component's own node when `hideOnLocked` is set.
    Handle<Node> uiNode;
    /// Shown while the feature is locked.
    Handle<Node> lockNode;
    std::vector<Handle<Button>> buttons;
    FeatureId featureId;
    bool hideOnLocked = true;
    Handle<Label> lockDescriptionText;
};

/// Names an unlock condition between a prefix and a suffix, which are translated when they begin with "TXT_".
class UIUnlockInfo : public Component {
public:
    void SetUnlockId(int unlockConditionId);

    Handle<Label> target;
    std::string prefix;
    std::string suffix;
};

}  // namespace pelora
