/*
 * Lays out themed widgets on a screen, runs frames so that sizes settle, and then checks
 * rectangles, font sizes, sprites and touches. Most tests change a text or a state after the first
 * layout and compare with what was measured before, so the frames run between the two steps
 * matter. Two tests stop game time to show that the motion does not depend on it.
 */
#include "ui/theme/theme.h"

#include "support/input_test.h"

namespace pelora {
namespace {

using namespace theme;

// Long enough to make a popup heading shrink and still take two lines; a shorter text could fail
// that check.
constexpr char kLongText[] = "Refill the pantry and carry on baking where you left off, with six donuts to a box.";

class ThemeTest : public InputTest {
protected:
    // The margin counts only to the left and right; above and below there is just the 0.01 of
    // tolerance. With a margin of 64 the inner node must keep 63.99 from each side. Two opposite
    // corners are enough for upright rectangles.
    static bool Within(const Node& inner, const Node& outer, float margin = 0) {
        const Rect room = outer.WorldRect();
        const Vec2 inset(margin - 0.01f, -0.01f);
        const Rect allowed{room.min + inset, room.max - inset};
        return allowed.Contains(inner.WorldRect().min) && allowed.Contains(inner.WorldRect().max);
    }
};

TEST_F(ThemeTest, APopupGrowsWithItsTextAndKeepsItInside) {
    auto panel = PopupFrame(Box(Screen()), "Title");
    auto row = Row(panel);
    Icon(row, "gift", 200);
    auto text = Text(row, "Short");
    auto heading = Heading(panel, "Short");
    auto extra = TextButton(panel, "extraBtn", "More");
    RunFrames();
    const float shortHeight = panel.GetNode().Size().y;

    text->SetText(std::string(kLongText) + kLongText);
    heading->SetText(kLongText);
    RunFrames();
    const float longHeight = panel.GetNode().Size().y;
    EXPECT_GT(longHeight, shortHeight);
    EXPECT_EQ(text->ShownFontSize(), text->style.size) << "a text wraps rather than shrinks";
    EXPECT_EQ(heading->LineCount(), 2) << "a heading that must shrink takes two lines where it stays larger so";
    EXPECT_LT(heading->ShownFontSize(), heading->style.size);
    EXPECT_TRUE(Within(row, panel, 64));
    EXPECT_TRUE(Within(heading, panel, 64));

    // Hiding the button must take away its height and one gap of the panel's spacing. Its size can
    // still be read while it is hidden.
    extra.GetNode().SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(panel.GetNode().Size().y, longHeight - extra.GetNode().Size().y - panel->spacing);
}

TEST_F(ThemeTest, ALongMessageStaysOnScreenAndLetsTouchesThrough) {
    Node& button = TextButton(Screen(), "playBtn", "Play");
    // Added to the same screen after the button, which must still have a spot that a tap can
    // reach.
    Node& message = Screen().AddChild("Message");
    auto label = MessageLook(message);
    label->SetText(kLongText);
    RunFrames();

    EXPECT_TRUE(Within(message, Screen()));
    EXPECT_TRUE(Within(label, message, 40));
    EXPECT_TRUE(FindTapSpot(button));
}

TEST_F(ThemeTest, ASpinnerTurnsWhileTheGameIsPaused) {
    // With the scale at 0 game time stands still, so the turn has to come from real time.
    Time::SetScale(0);
    Node& spinner = Spinner(Screen());
    RunSeconds(0.2);
    EXPECT_LT(DeltaAngle(0, spinner.LocalRotation()), -10);
}

TEST_F(ThemeTest, PinnedThingsLeaveTheFlowAndKeepTheirDistanceFromTheEdge) {
    // The right and top edges lie at 1060 + 20 = 1080 and 1890 + 30 = 1920, the corner of the
    // screen.
    auto column = Column(Screen(), 10).Inside(kTopRight, 20, 30);
    Card(column).Size(300, 100);
    Spacer(column, 50);
    // Pinned and filling children add nothing to the column: its height is 100 + 10 + 50 = 160,
    // one gap for the two things in the flow. This card starts at 760 + 5 and 1730 + 6.
    Node& pinned = Card(column).Size(40).Inside(kBottomLeft, 5, 6);
    // Filling with 10 on each side of a column 300 wide gives 280.
    Node& strip = Card(column).Fill(10).Height(20);
    RunFrames();

    EXPECT_EQ(column.GetNode().WorldRect(), (Rect{{760, 1730}, {1060, 1890}}));
    EXPECT_EQ(pinned.WorldRect(), (Rect{{765, 1736}, {805, 1776}}));
    EXPECT_EQ(strip.Size(), Vec2(280, 20));
}

TEST_F(ThemeTest, AButtonFitsItsLegendToItsSizeAndThenLeavesTheLayoutAtRest) {
    auto button = PriceButton(Tiles(Screen(), 2, {240, 90}), "buyBtn", "1");
    RunFrames();
    button.label->SetText("1,000,000 coins");
    RunFrames();

    EXPECT_TRUE(Within(button.icon->GetNode(), button, 10));
    EXPECT_TRUE(Within(button.label->GetNode(), button, 10));
    EXPECT_LE(button.icon->GetNode().WorldRect().max.x, button.label->GetNode().WorldRect().min.x);

    RunFrames();
    // Fitting the legend must not ask for a new layout on every frame, so the revision has to
    // stand still once the sizes have settled.
    const unsigned revision = Screen().LayoutRevision();
    RunFrames(3);
    EXPECT_EQ(Screen().LayoutRevision(), revision);
}

TEST_F(ThemeTest, AButtonSinksEvenWhilePausedAndComesBackUpWhenItsClickHidesIt) {
    Time::SetScale(0);
    auto button = TextButton(Screen(), "playBtn", "Play");
    // The click hides the button while it is still pressed down, so the body has to find its way
    // back without being shown.
    button->onClick.Add(*this, [=] { button.GetNode().SetActive(false); });
    RunFrames();
    const Rect rest = button.body->WorldRect();

    PointerDown(rest.Center());
    RunSeconds(0.2);
    EXPECT_LT(button.body->WorldRect().max.y, rest.max.y);

    PointerUp(rest.Center());
    // Hidden as soon as the pointer lifts, before another frame runs.
    ASSERT_FALSE(button.GetNode().ActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(button.body->WorldRect(), rest);
}

TEST_F(ThemeTest, AButtonIsGreyWhileDisabledButKeepsAFaceThatCodeHasSet) {
    // The button starts under a hidden parent and is disabled there, so the grey face must be in
    // place once the parent is shown.
    auto button = PriceButton(Box(Screen()).Hidden(), "buyBtn", "400");
    const Sprite green = button.face->sprite;
    button->SetInteractable(false);
    button.GetNode().Parent()->SetActive(true);
    EXPECT_EQ(button.face->sprite, Sprite("ui/button_disabled"));
    EXPECT_TRUE(button.icon->grayscale);

    button->SetInteractable(true);
    EXPECT_EQ(button.face->sprite, green);
    EXPECT_FALSE(button.icon->grayscale);

    // A face set by code after the button was built must come back when it is enabled again, not
    // the green one it started with.
    button.face->sprite = "ui/button_gold";
    button->SetInteractable(false);
    button->SetInteractable(true);
    EXPECT_EQ(button.face->sprite, Sprite("ui/button_gold"));
}

TEST_F(ThemeTest, EveryFlavorHasItsPictures) {
    // The flavors are written out by hand, so a new one is checked only once it is added here.
    for (Flavor flavor : {Flavor::Green, Flavor::Strawberry, Flavor::Gold, Flavor::Blue, Flavor::Cream}) {
        TextButton(Screen(), "button", "Text", flavor);
        RoundButton(Screen(), "round", "plus", flavor);
        Bar(Screen(), {600, 56}, flavor);
        Ribbon(Screen(), "Title", {720, 164}, flavor);
    }
    for (const Image* image : Screen().FindAllInChildren<Image>()) {
        EXPECT_TRUE(image->sprite.Exists()) << image->sprite.Name();
    }
}

}  // namespace
}  // namespace pelora
