#include "screens/perks/infinite_scroll.h"

#include "board/state/user_board_save_data.h"
#include "board/state/user_collection_save_data.h"
#include "board/state/user_property.h"
#include "engine/ui/layout.h"
#include "ui/hud/user_texts.h"

namespace pelora {

void InfiniteScroll::OnEnable() {
    SpawnItems();
    InitScroller();
}

void InfiniteScroll::SpawnItems() {
    finalWheelList.clear();
    for (const auto& booster : GetDefaultBoosters(SelectBoosterLocalData::Ins().selectedBoosters)) {
        finalWheelList.push_back(booster.ItemTransform);
    }
    const auto& colors = UserBoardSaveData::Ins().GetUnlockedColors(UserProperty::Level(), UserProperty::Score());
    for (const auto& card : GetCardBoosters(colors)) finalWheelList.push_back(card.CardTransform);
    for (const auto& booster : StatPrefabs) finalWheelList.push_back(booster.ItemTransform);

    scrollRect->content->DestroyChildren();
    // The reel reports the perk that it lands on, and a spin ends only when every reel has: an item that names none
    // is left off.
    std::vector<Template> perks;
    for (const Template& item : finalWheelList) {
        Node& built = Instantiate(item, *scrollRect->content);
        if (built.Get<UIUserStat>()) {
            perks.push_back(item);
        } else {
            built.Destroy();
        }
    }
    finalWheelList = std::move(perks);
}

void InfiniteScroll::InitScroller() {
    Node& content = *scrollRect->content;
    if (!HasItems()) return SetOffset(0);
    const int turn = std::ssize(finalWheelList);
    const int repeats = static_cast<int>(std::ceil(scrollRect->Viewport().Size().y / Pitch()));
    for (int i = 0; i < repeats; ++i) {
        Instantiate(finalWheelList[i % turn], content);
        Instantiate(finalWheelList[turn - 1 - i % turn], content).SetAsFirstSibling();
    }
    // The content takes its new length, and its offset lies in the first turn at once: beyond the content's end, the
    // scroll view would pull it away from the item before the wrap.
    Layout::Rebuild(content);
    SetOffset(-Pitch() * repeats);
    Wrap();
}

std::vector<DefaultItemStatRectTransform> InfiniteScroll::GetDefaultBoosters(
    const std::vector<UserStatId>& selected) const {
    auto boosters = DefaultStatPrefabs;
    std::erase_if(boosters, [&](const auto& booster) { return std::ranges::count(selected, booster.UserStat) == 0; });
    return boosters;
}

std::vector<CardStatRectTransform> InfiniteScroll::GetCardBoosters(const std::vector<ColorType>& colors) const {
    std::vector<CardStatRectTransform> cards;
    for (const ColorType color : colors) {
        const DonutsData* donut = DonutsConfig::Ins().GetDonutDataByColor(color);
        if (!donut || !donut->FindLevel(UserCollectionSaveData::Ins().LevelOf(*donut) + 1)) continue;
        std::ranges::copy_if(CardPrefabs, std::back_inserter(cards),
                             [color](const auto& card) { return card.ColorType == color; });
    }
    return cards;
}

Sprite InfiniteScroll::FindPrefabImageByStat(UserStatId stat) const {
    constexpr auto kStat = &DefaultItemStatRectTransform::UserStat;
    const DefaultItemStatRectTransform* booster = FindBy(DefaultStatPrefabs, kStat, stat);
    if (!booster) booster = FindBy(StatPrefabs, kStat, stat);
    return booster ? booster->ItemSprite : Sprite();
}

std::vector<Template> InfiniteScroll::AllItems() const {
    std::vector<Template> items;
    for (const auto& booster : DefaultStatPrefabs) items.push_back(booster.ItemTransform);
    for (const auto& card : CardPrefabs) items.push_back(card.CardTransform);
    for (const auto& booster : StatPrefabs) items.push_back(booster.ItemTransform);
    return items;
}

float InfiniteScroll::Pitch() const {
    const Node& content = *scrollRect->content;
    return content.ChildCount() == 0 ? 0 : content.Child(0).Size().y + VLG->spacing;
}

void InfiniteScroll::SetOffset(float offset) {
    Node& content = *scrollRect->content;
    content.SetAnchoredPosition({content.AnchoredPosition().x, offset});
}

// The scroll view keeps its velocity when its content is moved, so the jump cannot be seen.
void InfiniteScroll::Wrap() {
    const float turn = Pitch() * finalWheelList.size();
    if (turn <= 0) return;
    if (Offset() < 0 || Offset() > turn) SetOffset(Repeat(Offset(), turn));
}

}  // namespace pelora
