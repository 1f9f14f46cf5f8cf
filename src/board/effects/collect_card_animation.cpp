/*
 * Chooses a card picture by stat or by colour, and flies a new card with it from this node to
 * `target`, which shakes on arrival. SetStatCardIcon has to come before FlyToTarget, and its
 * choice holds for later flights until the next call.
 */
#include "board/effects/collect_card_animation.h"

#include "board/state/user_property.h"
#include "engine/graphics/image.h"
#include "engine/tween/node_tweens.h"

namespace pelora {
namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.25f;

void BuildCard(Node& card) {
    card.SetSize({240, 320});
    card.Add<Image>().raycastTarget = false;
}

}  // namespace

CollectCardAnimation::CollectCardAnimation()
    : cardDataList{{UserProperty::kCardPink, ColorType::Pink, "donuts/pink_card"},
                   {UserProperty::kCardBrown, ColorType::Brown, "donuts/brown_card"},
                   {UserProperty::kCardGreen, ColorType::Green, "donuts/green_card"},
                   {UserProperty::kCardPurple, ColorType::Purple, "donuts/purple_card"},
                   {UserProperty::kCardYellow, ColorType::Yellow, "donuts/yellow_card"},
                   {UserProperty::kCardMint, ColorType::Mint, "donuts/mint_card"}},
      cardPrefab{"Card", BuildCard} {}

template <class Key>
void CollectCardAnimation::Choose(Key StatCardData::* key, Key value) {
    // Cleared first, so that a key without an entry does not leave the card of an earlier choice
    // in place.
    cardSprite_ = {};
    for (const StatCardData& card : cardDataList) {
        if (card.*key == value) cardSprite_ = card.CardSprite;
    }
}

void CollectCardAnimation::SetStatCardIcon(UserStatId cardStat) {
    Choose(&StatCardData::UserStat, cardStat);
}

void CollectCardAnimation::SetStatCardIcon(ColorType cardColor) {
    Choose(&StatCardData::ColorType, cardColor);
}

void CollectCardAnimation::FlyToTarget(float duration) {
    if (!cardSprite_) return;
    Node& card = Instantiate(cardPrefab, GetNode());
    card.FindInChildren<Image>()->sprite = cardSprite_;
    // InBack swells the card a little before it shrinks to 0.3 of its size.
    TweenScale(card, 0.3f, duration).SetEase(Ease::InBack);
    TweenMove(card, target->Position(), duration).SetEase(Ease::InSine).OnComplete([this, &card] {
        card.Destroy();
        ShakeTarget();
    });
}

void CollectCardAnimation::ShakeTarget() {
    // A card may land while the shake of the one before still runs. Setting the scale back to 1
    // keeps the new shake from taking a half-shaken size as its rest.
    KillTweens(*target);
    target->SetLocalScale(1);
    TweenShakeScale(*target, kShakeSeconds, kShakeStrength);
}

}  // namespace pelora
