#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/observer.h"
#include "foundation/timing/tick_interval.h"
#include "progression/offers/in_store_package.h"
#include "ui/lists/list_container.h"
#include "ui/progress/ui_count_down_time.h"
#include "ui/rewards/ui_reward.h"

namespace pelora {

/// The card of one offer. It hides its own node while the offer is not to be had. All its parts may be left out, and
/// an override of any hook calls its base.
class UIIAPPackage : public BaseUIData<InStorePackagePtr>, public IObserver {
public:
    /// Both are null while there is no package to show.
    const InStorePackagePtr& InStorePackage() const { return package_; }
    InStorePackageGroupPtr Group() const { return package_ ? package_->Group() : nullptr; }

    void SetData(const InStorePackagePtr& package) override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    /// These two are only called while there is a package.
    virtual void UpdateUI();
    /// Watches for the end of a promotion.
    virtual void UpdatePromotion();
    virtual void OnPurchaseClicked();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    /// When set, the card finds this package by itself, and goes on following it while hidden.
    IAPPackageId packageId = kNoId;
    Handle<Image> icon;
    Handle<Button> purchaseButton;
    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<Label> priceText;
    Handle<Label> oldPriceText;
    Handle<UIRewardDetail> rewards;
    /// Hidden while the stock is unlimited. A localised label takes the stock as the parameter of this name.
    Handle<Label> quantityText;
    std::string quantityParamName = "count";

    Handle<Node> promotionNode;
    Handle<Image> promotionIcon;
    Handle<UICountDownTime> promotionTime;
    Handle<Label> promotionDescriptionText;

    Handle<Node> saleOffNode;
    Handle<Label> saleOffText;
    Handle<Node> decorNode;
    Handle<Image> decorBackground;
    Handle<Label> decorText;

    Handle<Node> freeNode;
    Handle<Node> freeNotifyNode;
    Handle<Node> outStockNode;
    Handle<Node> x2Node;

    bool hideWhenUnavailable = true;
    bool hideWhenOutStock = false;

    Event<UIIAPPackage&> onPerformPurchase;

private:
    bool Fixed() const { return packageId.id != kNoId; }
    void Subscribe();
    void Unsubscribe();
    void OnPromotionTick();
    void DrawStock() const;
    void DrawPromotion(bool promoted) const;
    void DrawMarks() const;

    InStorePackagePtr package_;
    Handle<TickInterval> tickInterval_;
};

/// A lighter way to sell one package: the button on its own node, with a title, a description and the prices. It
/// hides its node while the player does not hold the package.
class UIIAPButton : public Component, public IObserver {
public:
    const InStorePackagePtr& InStorePackage() const { return package_; }
    /// Empty without a package.
    std::string ProductId() const { return package_ ? package_->AvailableProductId() : ""; }

    void SetData(InStorePackagePtr package);
    virtual void UpdateUI();
    virtual void OnPurchaseClicked();

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void OnFirstFrame() override;
    void OnEnable() override { UpdateUI(); }

    IAPPackageId packageId = kNoId;
    Handle<Label> titleText;
    Handle<Label> descriptionText;
    Handle<Label> priceText;
    /// The regular price, shown beside that of a promotion.
    Handle<Label> promotionPriceText;

    Event<UIIAPButton&> onPerformPurchase;

private:
    InStorePackagePtr package_;
};

}  // namespace pelora
