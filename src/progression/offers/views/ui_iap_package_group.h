#pragma once

#include "progression/offers/views/ui_iap_package.h"
#include "ui/lists/mixed_list_container.h"

namespace pelora {

class ContentAudit;

/// The active offers of one group, as cards below its node, kept up to date while enabled. For a group that the
/// player does not hold it is empty.
class UIIAPPackageGroup : public Component, public IObserver {
public:
    class UIPackageContainer : public MixedListContainer<InStorePackagePtr, UIIAPPackage> {
    public:
        UIPackageContainer() { replacePrefab = true; }

    private:
        Template OwnPrefab(const InStorePackagePtr& package) const override;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    /// After every redraw.
    virtual void OnPostUpdatePackages() {}

    IAPGroupId groupId = kNoId;
    Handle<UICountDownTime> refreshTime;
    /// Lists the paid offers in stock first, then the free ones, then those sold out, as the list opens. Each then
    /// keeps its row while the list is open, so that an offer which sells out under the player's finger is not swapped
    /// for the one below it.
    bool statusSort = false;
    UIPackageContainer container;

private:
    void ArrangeAsOpened(std::vector<InStorePackagePtr>& packages);
    void OrderCards() const;

    /// The offers by id, in the order of their rows, since the list was opened.
    std::vector<int> rows_;
};

/// Counts down to a group's next draw. It hides its node unless the group rotates.
class UIIAPPackageGroupRefreshTime : public Component, public IObserver {
public:
    void OnFirstFrame() override;
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    IAPGroupId groupId = kNoId;
    /// When left out, the first countdown at or below its node.
    Handle<UICountDownTime> refreshTime;
};

/// Names the layouts where a group's next draw has no countdown to be shown in.
void AuditOfferCountdowns(ContentAudit& audit);

}  // namespace pelora
