/*
 * Tells what the game is busy with and what the player has before them, for commands that wait or
 * report. PendingActivity asks one system after another and names the first busy one, while
 * AwaitBoot runs frames itself until the loader is done. DescribeState and GrantLedger::Describe
 * add separate members to the same answer. The ledger's counts come from events of the current
 * board's objects, which it looks up after each frame, and the rest of its report is read from the
 * board and the stored run when asked.
 */
#include "driver/game_state.h"

#include "board/boosters/booster_controller.h"
#include "board/effects/gift_booster_animation_controller.h"
#include "board/flow/level_progress.h"
#include "board/game_manager.h"
#include "board/rules/scoring.h"
#include "board/state/user_board_save_data.h"
#include "board/state/user_property.h"
#include "core/boot/boot_loader.h"
#include "driver/board_commands.h"
#include "driver/driver.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/screens/popups.h"
#include "engine/screens/view.h"
#include "engine/ui/button.h"
#include "platform/local/ads/local_ads.h"
#include "screens/gifts/perk_popups.h"
#include "screens/gifts/pickups.h"
#include "screens/ingame/ingame_view.h"
#include "screens/main/main_page_handler.h"
#include "screens/main/main_view.h"
#include "screens/perks/reward_spin_handler.h"
#include "screens/run/loading_popup.h"
#include "social/accounts/authenticate_node.h"
#include "userdata/profile/user_data.h"

namespace pelora {
namespace {

constexpr double kBootLimit = 60;

/// A perk by its stat's name, with its cards (`CardYellow +3`) or its colour (`BoosterPaint P`).
Json DescribePerks(const std::vector<DrawnPerk>& perks) {
    Json described = Json::Array();
    for (const DrawnPerk& perk : perks) {
        std::string text = UserData::GetStatName(perk.stat);
        if (perk.cards > 0) text += fmt::format(" +{}", perk.cards);
        if (perk.color != ColorType::None) text += fmt::format(" {}", ColorLetter(perk.color));
        described.Append(std::move(text));
    }
    return described;
}

Json PopupNames() {
    Json names = Json::Array();
    for (const PopupWindow* popup : Popups::Ins().Visible()) names.Append(popup->Name());
    return names;
}

Json TappableButtons() {
    Json names = Json::Array();
    for (const Button* button : Button::AllActive()) {
        // An active button is left out when FindTapSpot finds no point on it to tap.
        if (FindTapSpot(button->GetNode())) names.Append(button->GetNode().Name());
    }
    return names;
}

bool AsksForSignIn() {
    const auto* screen = FindInScene<AuthenticateNode>();
    // Either the sign-in methods or any visible popup counts, but only while the sign-in screen is
    // in the scene.
    return screen && (screen->signInMethodsNode->ActiveInHierarchy() || Popups::Ins().VisibleCount() > 0);
}

}  // namespace

// The first match wins, so the order decides which name a timeout reports. Most of these objects
// exist only at times, hence the null checks. The names are literals, so a caller such as Settle
// may keep the view across frames.
std::optional<std::string_view> PendingActivity() {
    // A boot that asks for a sign-in waits for a person and not for frames; counted as busy, it
    // would keep Settle running up to its limit.
    if (const auto loader = BootLoader::Ins(); loader && loader->Booting() && !AsksForSignIn()) return "the boot";
    if (Input::Ins().HasPendingEvents()) return "input";
    if (Service<LocalAds>().Busy()) return "an ad";
    // The game stands still under a full-screen ad, in the middle of whatever it was doing.
    if (Service<LocalAds>().CoversScreen()) return std::nullopt;
    if (std::ranges::any_of(Popups::Ins().Visible(), &PopupWindow::InTransition)) return "a popup";
    if (LoadingPopup::Ins()) return "the loading bar";
    if (const auto main = UIMainView::Instance(); main && main->mainPageHandler->uiPage->SmoothMoving())
        return "a page";
    if (const View* view = View::Current(); view && view->InTransition()) return "a view";
    if (const auto game = GameManager::TryIns(); game && game->IsBusy()) return "the board";
    if (const auto* gift = FindInScene<LevelUpGiftbox>(); gift && gift->Opening()) return "a gift box";
    if (const auto* show = FindInScene<GiftBoosterAnimationController>(); show && show->Showing())
        return "a booster's gift";
    if (const auto* reels = FindInScene<RewardSpinHandler>(); reels && reels->Spinning()) return "the reels";
    if (const auto hud = IngameView::Ins(); hud && hud->RatingDue()) return "the request for a rating";
    return std::nullopt;
}

void AwaitBoot(Driver& driver) {
    // The test comes before the frame, so a boot that is already over costs no frames. A missing
    // loader counts as a boot not yet begun, and keeps the loop going until the limit.
    for (int frames = 0;; ++frames) {
        const Handle<BootLoader> loader = BootLoader::Ins();
        if (loader && !loader->Booting()) return;
        if (AsksForSignIn()) throw std::runtime_error("the boot waits for a sign-in");
        if (frames * Driver::kFrame > kBootLimit) {
            const Handle<BootStep> step = loader ? loader->CurrentBootStep() : nullptr;
            throw std::runtime_error(fmt::format("the boot is still at {} after a minute",
                                                 step ? "'" + step->ToString() + "'" : "its start"));
        }
        driver.RunFrame();
    }
}

void DescribeState(Json& state) {
    const View* view = View::Current();
    state["view"] = view ? Json(view->Name()) : Json();
    state["popups"] = PopupNames();
    state["buttons"] = TappableButtons();
    DescribePlayer(state);
    state["errors"] = Log::ExceptionCount();
}

// The handles remember which objects are already listened to, so that each is subscribed to once.
// The handlers are all registered under `listening`.
struct GrantLedger::Hearing {
    Owner listening;
    Handle<BoosterController> boosters;
    Handle<LevelProgress> progress;
};

// The board's controller is made with the main scene, before any grant can reach it.
GrantLedger::GrantLedger(Driver& driver) : hearing_(std::make_unique<Hearing>()) {
    // A new board brings new objects, so the handles are compared after each frame and the
    // handlers added again when they differ. The counts belong to the ledger and run on across
    // boards. The hook holds a bare `this`, so the ledger has to live as long as the driver runs
    // frames.
    driver.AfterEachFrame([this] {
        const Handle<GameManager> game = GameManager::TryIns();
        if (game && game->progress && hearing_->progress != game->progress) {
            hearing_->progress = game->progress;
            game->progress->OnPieTaken.Add(hearing_->listening, [this] { ++piesTapped_; });
        }
        // Progress is dealt with above, before this return, because the boosters may be unchanged
        // or absent when the progress is new.
        if (!game || !game->boosters || hearing_->boosters == game->boosters) return;
        hearing_->boosters = game->boosters;
        game->boosters->OnGranted.Add(hearing_->listening, [this](const BoosterUnderway&) { ++granted_; });
        game->boosters->OnGrantUsed.Add(hearing_->listening, [this](const BoosterUnderway&) { ++used_; });
    });
}

// Defaulted here and not in the header, because unique_ptr needs the complete Hearing to delete
// it.
GrantLedger::~GrantLedger() = default;

void GrantLedger::Describe(Json& state) const {
    Json grants = Json::Object({{"granted", granted_}, {"used", used_}});
    const Handle<GameManager> game = GameManager::TryIns();
    const BoosterController* boosters = game ? game->boosters.Get() : nullptr;
    Json waiting = Json::Array();
    for (const BoosterUnderway& use : boosters ? boosters->Waiting() : std::vector<BoosterUnderway>{})
        waiting.Append(UserData::GetStatName(use.stat));
    const std::vector<BoosterUnderway> underway = boosters ? boosters->Underway() : std::vector<BoosterUnderway>{};
    // With two underway and one waiting, the front one is reported as armed; with one of each,
    // none is. The size test has to stand before `front()`, as it also rules out an empty list.
    const bool armed = boosters && boosters->IsArmed() && underway.size() > waiting.Size() && underway.front().granted;
    grants["armed"] = armed ? Json(UserData::GetStatName(underway.front().stat)) : Json();
    grants["waiting"] = std::move(waiting);
    state["grants"] = std::move(grants);

    const UserBoardSaveData& stored = UserBoardSaveData::Ins();
    Json offer;
    // Without an owed offer the member stays null. With one, `open` tells only whether the popup
    // exists at this moment, as the perks come from the stored run.
    if (stored.pieOffer.owed) {
        offer = Json::Object(
            {{"open", static_cast<bool>(PieSpinPopup::Instance())}, {"perks", DescribePerks(stored.pieOffer.perks)}});
    }
    // `owed` is worked out from the player's pie count, so it is reported without a board too,
    // while `out` is then false.
    state["pie"] = Json::Object({{"owed", PieUps(UserProperty::Pie(), UserProperty::MaxPie())},
                                 {"out", game && game->progress && game->progress->PieOut()},
                                 {"tapped", piesTapped_},
                                 {"offer", std::move(offer)}});
    Json gifts = Json::Object();
    for (std::size_t slot = 0; slot < stored.playerMap.size(); ++slot) {
        // Slots without perks are left out: if only slot 2 has some, the object has the single key
        // "2".
        if (!stored.playerMap[slot].perks.empty())
            gifts[std::to_string(slot)] = DescribePerks(stored.playerMap[slot].perks);
    }
    state["giftPerks"] = std::move(gifts);
}

}  // namespace pelora
