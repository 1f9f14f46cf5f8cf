/*
 * Assembles a screen of four pager pages with a drawer over it, and the popup, tooltip and toast
 * that go with them. BuildSample makes the frame and leaves the contents of three pages to the
 * functions of widget_sample_pages.h, while the Orders page is filled here. That page yields
 * navigation ids, which are joined into a tour that a button on the Controls page starts.
 * Templates are opened by the names in widget_sample_pages.h, so AddWidgetSample has to register
 * them before anything is tapped.
 */
#include "driver/samples/widget_sample.h"

#include "definitions/game/navigation_asset.h"
#include "driver/samples/showroom.h"
#include "driver/samples/widget_sample_pages.h"
#include "ui/bases/base_drawer.h"
#include "ui/helpers/fps_display.h"
#include "ui/helpers/layout_helpers.h"
#include "ui/helpers/safe_area.h"
#include "ui/navigation/navigation_handler.h"
#include "ui/navigation/navigation_listeners.h"
#include "ui/widgets.h"

namespace pelora {
namespace {

using namespace theme;
using namespace widget_sample;

constexpr int kTourId = 990001;

class SampleTooltip final : public BaseTooltip {
public:
    // The first parameter has to hold exactly a std::string. std::any_cast throws
    // std::bad_any_cast for a plain string literal, so callers wrap their text.
    void SetParams(const ScreenParams& params) override { text->SetText(std::any_cast<std::string>(params.at(0))); }

    Handle<Label> text;
};

void BuildTooltip(Node& root) {
    auto& tooltip = root.Add<SampleTooltip>();
    // SetParams writes through this handle, so it has to be set while the tooltip is built.
    tooltip.text = Text(TooltipFrame(tooltip), {});
}

void BuildPopup(Node& root) {
    auto panel = PopupFrame(root, "Language");
    auto& popup = root.Add<BasePopup>();
    panel.closeButton->onClick.Add(&popup, &BasePopup::Hide);
    UILanguageScroller& languages = LanguageList(Well(panel).Size(760, 420)).Fill(24);
    auto confirm = TextButton(panel, "confirmBtn", "Confirm");
    // The confirm button has two listeners, one for the list and one that hides the popup. The
    // close button has only the second, so it leaves without confirming.
    confirm->onClick.Add(&languages, &UILanguageScroller::Confirm);
    confirm->onClick.Add(&popup, &BasePopup::Hide);
}

void AddDrawer(Node& screen) {
    const auto notice = NoticeLook(screen.AddChild(kDrawer)).Inside(kTop, 0, 40);
    notice.icon->sprite = "icons/tasks";
    notice.title->SetText("A drawer");
    notice.description->SetText("It closes by itself");
    notice.Add<Drawer>();
    notice.Add<BaseDrawer>();
}

/// A titled panel that scrolls, and the column in it.
Placed<ScrollRectExt> AddSheet(Node& page, std::string title) {
    // One inset includes the height of the pager's bar, which keeps the panel 24 units clear of
    // it.
    auto panel = Panel(page).Fill({24, 130, 24, kPagerBarHeight + 24});
    const auto area = PageScrollArea(panel, 28).Fill({44, 104, 44, 52});
    Ribbon(panel, std::move(title), {640, 150}).At(kTop, 0, -10);
    return area;
}

/// A list too long for its page, with a button at the far end.
std::vector<int> AddOrders(ScrollView& area) {
    constexpr int kOrders = 14;
    // Ends up at the final row, which takes the Serve button. It is dereferenced after the loop,
    // so kOrders has to be at least 1.
    Node* last = nullptr;
    for (int i = 1; i <= kOrders; ++i) {
        last = &ListRow(*area.content).Named(fmt::format("Order{}", i)).Size(900, 150).GetNode();
        Icon(*last, "pie", 96).Inside(kLeft, 24, 6);
        Heading(*last, fmt::format("Order {}", i), 46).Inside(kLeft, 140, 6);
    }
    auto serve = TextButton(*last, "serveBtn", "Serve").Size(240, 104).Inside(kRight, 24, 4);
    serve->onClick.Add(*serve, [label = serve.label] { label->SetText("Served"); });
    auto& click = serve.Add<NavigationButtonListener>();
    click.SetUp();
    area.GetNode().Add<NavigationScrollHandler>().SetUp();
    // The id of the last row comes first and that of its button second, the order in which the
    // tour needs them. Both SetUp calls come before the ids are read.
    return {last->Require<NavigationScrollFocusItem>().navigationPathId, click.navigationPathId};
}

/// Configures a navigation through these events, and makes the button start it.
void AddTour(Button& button, const std::vector<int>& events) {
    std::vector<NavigationData>& navigations = NavigationAsset::Ins().navigationDatas;
    // The asset is shared, so a second build of the screen finds the tour by its id and leaves it
    // as it is. Without this test each build would append another tour with the same id.
    if (!FindById(navigations, kTourId)) {
        NavigationData& tour = navigations.emplace_back(kTourId, "Tour");
        for (const int event : events) {
            NavigationPath& path = tour.paths.emplace_back();
            path.gameEventId = event;
            // The first event has no delay and the later ones wait 0.6 seconds: three ids give 0,
            // 0.6 and 0.6. The test compares values and not positions, so it relies on the ids
            // being different.
            path.delayTime = event == events.front() ? 0 : 0.6f;
        }
    }
    auto& trigger = button.GetNode().Add<UINavigationTrigger>();
    trigger.navigationButton = button;
    trigger.navigationId = kTourId;
}

void BuildSample(Node& root) {
    auto safe = Box(root, "SafeArea");
    safe.Add<SafeArea>();
    auto backdrop = Box(safe, "Backdrop");
    backdrop.Add<InvertSafeArea>().useNormal = true;
    Slab(backdrop, kBiscuit, 8).Size(0, kScreenSize.y).Add<KeepSquareRatio>();
    Surface(backdrop, "scenes/collection");
    root.Add<FPSDisplay>();

    UIPages& pager = Pager(safe);
    AddRewards(*AddSheet(PagerPage(pager, "Rewards", "Rewards", "gift"), "Rewards")->content, root);
    Node& controls = *AddSheet(PagerPage(pager, "Controls", "Controls", "settings"), "Controls")->content;
    AddControls(controls);
    Node& profile = *AddSheet(PagerPage(pager, "Profile", "Profile", "user"), "Profile")->content;
    AddProfile(profile);
    AddMotion(profile);

    const auto orders = PagerPage(pager, "Orders", "Orders", "tasks");
    auto& tab = orders.tab->GetNode().Add<NavigationTabItem>();
    tab.SetUp();
    std::vector<int> tour = AddOrders(AddSheet(orders, "Orders"));
    // The tab goes in front, since the row and its button are of use only once the Orders page is
    // open. The tour becomes tab, last row, button.
    tour.insert(tour.begin(), tab.navigationPathId);
    // The button belongs to the Controls page but can be added only now that the Orders page has
    // given its ids, so it comes last in that column.
    AddTour(TextButton(controls, "tourBtn", "Serve the last order").Width(720), tour);
    AddDrawer(root);
}

}  // namespace

void AddWidgetSample() {
    Templates& templates = Templates::Ins();
    templates.Add(TemplateKind::Screen, "WidgetSample", BuildSample);
    templates.Add(TemplateKind::Popup, kPopup, BuildPopup);
    templates.Add(TemplateKind::Popup, kTooltip, BuildTooltip);
    templates.Add(TemplateKind::Popup, kToast,
                  [](Node& root) { ToastFrame(root.Add<BaseToast>(), "Fresh from the oven"); });
    // SetParams reads a text from the parameters, so this tooltip needs an opener that supplies
    // one.
    Showroom::Ins().SetOpener(kTooltip, [] {
        BaseTooltip::ShowWithParams(kTooltip, Popups::Ins().Layer(), {std::string("A word about what is here")});
    });
}

}  // namespace pelora
