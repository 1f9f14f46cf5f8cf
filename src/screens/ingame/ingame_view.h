#pragma once

#include <functional>
#include <vector>

#include "board/rules/color_type.h"
#include "engine/graphics/canvas_group.h"
#include "engine/routines/task.h"
#include "engine/screens/toast_feed.h"
#include "engine/text/label.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "ui/bases/base_view.h"

namespace pelora {

class CollectCardAnimation;
class UICustomPieFillbar;
class UICustomProgressFillbar;
class UICustomUserStat;

/// The screen round the board: its bars, the booster bag and the notices. It also watches the score and the pie, and
/// tells the board when either is full.
class IngameView : public BaseView {
public:
    /// Set from the moment the scene is built, while the view is still hidden.
    static Handle<IngameView> Ins();

    /// Moves on to the next level whatever the score, and on again for as long as the score reaches the new target.
    static void CompleteLevel();
    /// Tells analytics that the current level has begun.
    static void ReportLevelStart();

    void SetActiveTopBottomBar(bool active) const;
    /// Shows the notice of a new stage. Every fifth stage also asks for a rating, once the notice has been seen.
    void ActiveLevelUpIconNoti(int stage);
    /// A request for a rating waits for the notice to go, and opens by itself then.
    bool RatingDue() const;

    /// Opens or closes the booster bag, together with the overlay behind it.
    void SetBagOpen(bool open, bool hideText = false);
    bool IsBagOpen() const { return boosterSwitcher_; }
    /// The bag's content stays enabled while it is out of sight, so that its counts can announce a gift.
    void SetActiveBoosterLayout(bool active);
    void SetActiveOverlayNode(bool active, bool hideText);
    /// Shakes the bag, to suggest a booster.
    void SetBoosterBagHint(bool active) const;
    /// Closes the bag, and notes that this level was not won unaided.
    void InitUsingBooster();

    /// The bag is held open, and its buttons rest, while a gift is on its way into it.
    void BeginBoosterGift();
    void EndBoosterGift();

    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void OnLateUpdate() override { FitField(); }

    Handle<Node> topBar;
    Handle<Node> bottomBar;
    /// Takes the place of the bars, which only the first lesson hides.
    Handle<Node> lessonCard;
    /// The room that the board and the tray have.
    Handle<Node> fieldArea;
    Handle<Button> addCoinBtn;
    Handle<Button> settingsBtn;
    Handle<Button> collectionBtn;
    Handle<CollectCardAnimation> CollectCardAnim;
    Handle<UICustomProgressFillbar> levelProgressFillbar;
    Handle<UICustomPieFillbar> pieProgressFillbar;

    Handle<Button> boosterBagBtn;
    Handle<Animator> BoosterBagAnimator;
    Handle<Node> BoosterBagUIParticleGO;
    Handle<CanvasGroup> boosterLayout;
    std::vector<Handle<UICustomUserStat>> uiUserStats;
    Handle<Node> emptyBagHint;
    Handle<Button> boosterPipingBagBtn;
    Handle<Button> boosterBrushBtn;
    Handle<Button> boosterHammerBtn;
    /// Dims the board behind the bag, and closes that when it is tapped. Its first child is a text.
    Handle<CanvasGroup> OverlayNode;

    Handle<Button> shuffleBtn;
    Handle<Button> boosterX2;
    /// Shown while the score is doubled.
    Handle<Node> x2Popup;

    Handle<ToastFeed> notificationsManager;
    /// Grows, and goes, by itself.
    Handle<Node> levelUpNoti;
    Handle<Label> levelUpText;

private:
    /// Gives a button an action that it passes over while a tray piece is dragged.
    void UnlessDragging(Button& button, std::function<void()> action);
    /// Gives a booster's button its use, which an ad replaces while the button offers one.
    void UnlessFreeAds(Button& button, std::function<void()> use);
    /// Asks for the ad that the button offers, and says whether it offers one.
    static bool IfFreeAdsAvailable(const Button& button);
    void OnBoosterX2Click() const;
    void SetBoosterButtonsInteractable(bool interactable) const;
    void ShowChosenBoosters() const;
    void SetExplainingBooster(bool explaining) const;

    void UpdateScoreUI() const;
    void UpdatePieUI() const;
    void CheckShowX2Popup() const;
    Routine OnSliceUpgrade(int level, ColorType color);
    Routine AskForRatingAfterNotice();
    /// No popup is open, and no booster is in the player's hands.
    static bool MayInterrupt();
    void FitField();

    bool boosterSwitcher_ = false;
    Tween bagMotion_;
    Tween overlayFade_;
    Rect fittedArea_;
    Routine ratingRequest_;
};

}  // namespace pelora
