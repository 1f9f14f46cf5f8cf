/*
 * Fills labels, and for a feature also nodes and buttons, from the player's data. The stat and
 * attribute texts subscribe as observers and must unsubscribe in OnDisable; the profile code and
 * the feature use callbacks tied to WhileEnabled() instead. UIUnlockInfo has no subscription and
 * changes when SetUnlockId is called.
 */
#include "ui/hud/user_texts.h"

#include "definitions/features/unlock_content_asset.h"
#include "foundation/helpers/string_ext.h"
#include "ui/helpers/optional_parts.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

std::string Between(const std::string& prefix, const std::string& text, const std::string& suffix) {
    // The text in the middle is not translated.
    return StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix);
}

void StopFollowing(IObserver& observer) {
    if (!World::Current().Quitting()) UserData::Ins().Unsubscribe(observer);
}

}  // namespace

void UIUserStat::UpdateText(const std::string& statValue) {
    SetPartText(target, Between(prefix, statValue, suffix));
}

void UIUserStat::OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) {
    if (target) UpdateText(UserData::Stat(stat).ToString());
}

void UIUserStat::OnEnable() {
    // The id's text is the scope, so that other stats do not trigger this one. Without an id there
    // is no subscription, and the label keeps what it has.
    if (stat != kNoId) UserData::Ins().Subscribe(*this, {stat.ToString()});
}

void UIUserStat::OnDisable() {
    StopFollowing(*this);
}

void UIUserAttribute::OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) {
    const std::string text = UserData::Attr(attribute).AsString();
    // Turned off before the text is set, so that a typed "<b>" appears as those three characters.
    if (target) target->SetRichText(false);
    SetPartText(target, text);
    SetPartText(tmTarget, text);
}

void UIUserAttribute::OnEnable() {
    if (attribute != kNoId) UserData::Ins().Subscribe(*this, {attribute.ToString()});
}

void UIUserAttribute::OnDisable() {
    StopFollowing(*this);
}

void UIProfileID::OnProfileUpdated() const {
    SetPartText(profileId, UserData::ProfileId());
}

void UIProfileID::OnEnable() {
    UserData::Ins().Subscribe(UserData::kProfile, {WhileEnabled(), [this](BaseUserData&) { OnProfileUpdated(); }},
                              true);
}

void UIFeatureInfo::OnFeatureUpdated() {
    const Feature* feature = UserData::Ins().FindFeature(featureId);
    if (!feature) return;
    // With hideOnLocked a locked feature hides its node. Were that this component's own node, the
    // WhileEnabled() subscription would end with it, and no update could show it again.
    ShowPart(uiNode, feature->Unlocked() || !hideOnLocked);
    ShowPart(lockNode, feature->Locked());
    for (const Handle<Button>& button : buttons) {
        if (button) button->SetInteractable(feature->Unlocked());
    }
    if (const FeatureConfig* config = feature->Config()) SetPartTerm(lockDescriptionText, config->description);
}

void UIFeatureInfo::OnEnable() {
    const Feature* feature = UserData::Ins().FindFeature(featureId);
    // For an unknown feature nothing is subscribed, and the parts stay as the layout set them.
    if (!feature) return;
    UserData::Ins().Subscribe(feature->ToString(), {WhileEnabled(), [this](BaseUserData&) { OnFeatureUpdated(); }},
                              true);
}

void UIUnlockInfo::SetUnlockId(int unlockConditionId) {
    const UnlockConditionDetail* condition = UnlockContentAsset::Ins().FindCondition(unlockConditionId);
    // An unknown id shows kNoCondition between the same prefix and suffix.
    SetPartText(target, Between(prefix, condition ? condition->name : kNoCondition, suffix));
}

}  // namespace pelora
