/*
 * Shows two promoted games on cards and opens their store or policy pages. UIGameSelection fills
 * the cards at once when no fetch is running; otherwise it hides them and waits for the fetch-done
 * event. Each card sets its name immediately and loads its two pictures separately, and a picture
 * is shown only if the card still holds the same game.
 */
#include "social/promotion/ui_game_selection.h"

#include "analytics/promotion/igp.h"
#include "foundation/helpers/list_ext.h"
#include "platform/device.h"

namespace pelora {
namespace {

void ShowTexture(Image& image, const std::optional<Texture>& texture) {
    image.sprite = texture ? Sprite(*texture) : Sprite();
    image.SetEnabled(texture.has_value());
}

IGPGameSelection PickTwo(std::vector<IGPGameInfo> games) {
    // The list is taken by value, so drawing from it leaves the caller's games whole, and the
    // second draw picks from what the first left.
    return {ListExt::PopRandom(games), ListExt::PopRandom(games)};
}

}  // namespace

void UIGameRankPoint::SetValue(float value) {
    // Each star takes what the ones before it left: 3.4 fills five stars with 1, 1, 1, 0.4 and 0.
    for (const Handle<Image>& star : stars) star->fillAmount = Clamp01(value--);
}

void UIGameRankPoint::OnCreate() {
    if (!stars.empty()) return;
    for (Image* star : GetNode().FindAllInChildren<Image>(Search::All)) {
        star->fillMethod = FillMethod::Horizontal;
        star->fillOrigin = FillOrigin::Left;
        star->fillAmount = 1;
        stars.emplace_back(star);
    }
}

void UIGameSelectionInfo::SetData(const IGPGameInfo& game) {
    // Set first, because ShowWhenLoaded compares against gameInfo.Id when a picture arrives.
    gameInfo = game;
    nameText->SetText(game.Name);
    UpdateGameImage(game);
    UpdateGameIcon(game);
    if (rankPoint) rankPoint->SetValue(game.AndroidRankPoint);
}

Task<> UIGameSelectionInfo::UpdateGameImage(const IGPGameInfo& game) {
    return ShowWhenLoaded(*gameImage, game.Id, IGP::GetGameImageAsync(game));
}

Task<> UIGameSelectionInfo::UpdateGameIcon(const IGPGameInfo& game) {
    return ShowWhenLoaded(*gameIcon, game.Id, IGP::GetGameIconAsync(game));
}

void UIGameSelectionInfo::OnClick() {
    IGP::OpenStore(gameInfo);
}

void UIGameSelectionInfo::OnPolicy() {
    if (Url::Parse(gameInfo.PolicyLink).OnTheWeb()) Service<AddressOpener>().Open(gameInfo.PolicyLink);
}

void UIGameSelectionInfo::OnFirstFrame() {
    if (openButton) openButton->onClick.Add(this, &UIGameSelectionInfo::OnClick);
    if (policyButton) policyButton->onClick.Add(this, &UIGameSelectionInfo::OnPolicy);
    storeText->SetText("Google Play");
    if (androidNode) androidNode->SetActive(true);
    if (iOSNode) iOSNode->SetActive(false);
}

// The id is a copy, as the game that the caller referred to may be gone when loading ends.
Task<> UIGameSelectionInfo::ShowWhenLoaded(Image& image, std::string gameId, Task<std::optional<Texture>> load) {
    // The picture of the game before must not stand beside this one's name meanwhile.
    ShowTexture(image, std::nullopt);
    const std::optional<Texture> texture = co_await load;
    // If game B has replaced game A meanwhile, A's late picture is dropped.
    if (gameId == gameInfo.Id) ShowTexture(image, texture);
}

void UIGameSelection::UpdateUI() {
    ShowCards(IGP::HaveGameSelection());
    if (!IGP::HaveGameSelection()) return;
    const IGPGameSelection pair = PickTwo(*IGP::GameSelectionInfos());
    game1->SetData(pair.Game1);
    game2->SetData(pair.Game2);
}

void UIGameSelection::OnFetchDone() {
    StopListening();
    UpdateUI();
}

void UIGameSelection::OnEnable() {
    if (!IGP::Fetching()) return UpdateUI();
    // While the handler is still registered, another enable must not add it again.
    if (std::exchange(fechtDoneListenning_, true)) return;
    ShowCards(false);
    IGP::OnFetchDone().Add(this, &UIGameSelection::OnFetchDone);
}

void UIGameSelection::ShowCards(bool shown) {
    game1->GetNode().SetActive(shown);
    game2->GetNode().SetActive(shown);
}

void UIGameSelection::StopListening() {
    // Both OnFetchDone and OnDisable come here; the flag lets only the first of them remove the
    // handler.
    if (std::exchange(fechtDoneListenning_, false)) IGP::OnFetchDone().Remove(this, &UIGameSelection::OnFetchDone);
}

}  // namespace pelora
