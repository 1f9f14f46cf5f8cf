/*
 * Builds small screens of switches, bars, countdowns, lists and profile views, works them by taps,
 * setters or profile changes, and compares what they show. Texts() joins the visible labels with |
 * and Heard() returns and clears the notes left by callbacks, so an expected string covers both
 * content and order. Animated and ticking controls need RunSeconds or RunFrames to let time pass
 * before they are checked. The fixture is WidgetTest under two names, plus a subclass that locks a
 * feature in the definitions.
 */
#include "definitions/features/unlock_content_asset.h"
#include "engine/data/content.h"
#include "foundation/audio/mixer_volume.h"
#include "platform/local/local_device.h"
#include "ui/switches/switch_targets.h"
#include "ui/switches/ui_radio_button.h"
#include "ui/widget_test.h"

namespace pelora {
namespace {

using namespace theme;
using testing::ElementsAre;
using ControlsTest = WidgetTest;

TEST_F(ControlsTest, AGroupKeepsOneSwitchOn) {
    Node& screen = Build([](Node& root) {
        auto row = Row(root);
        row.Add<UISwitcherGroup>();
        // Both b and c are set on here, a state the group does not keep: after the first tap a
        // single member is on.
        for (const std::string name : {"a", "b", "c"}) Switch(row, name, name != "a");
    });
    const auto tap = [&](const char* name) {
        Tap(name);
        RunSeconds(0.3);
        return Texts(screen);
    };
    EXPECT_EQ(tap("b"), "Off|On|Off");
    EXPECT_EQ(tap("c"), "Off|Off|On");
    // Switching c off directly leaves it as the member the group remembers. The tap must still
    // turn it on instead of being taken as a repeat.
    screen.FindDescendant("c")->Require<UISwitcher>().SetOn(false);
    EXPECT_EQ(tap("c"), "Off|Off|On") << "the remembered member came on again";
}

TEST_F(ControlsTest, TargetsShowTheStateAndAKnobTurnsBackFromWhereItIs) {
    // Handles are filled inside the build callback and read after it, once the switcher has
    // applied its first state to the targets.
    Handle<UISwitcher> switcher;
    Handle<Node> knob;
    Handle<LocalizedLabel> term;
    Handle<Node> face;
    Build([&](Node& root) {
        auto& slide = root.Add<TransformSwitchTarget>();
        slide.ActiveNode = Box(root).At(100, 0);
        slide.NotActiveNode = Box(root).At(-100, 0);
        // The knob starts on the place for the off state, so the first toggle has the full way
        // from -100 to 100 to cover.
        slide.target = knob = Slab(root, kWhite).Size(50).At(-100, 0);
        const auto label = Text(root, {});
        term = label.Add<LocalizedLabel>();
        auto& text = label.Add<UISwitchTextTarget>();
        text.off = "TXT_OFF";
        face = Slab(root, kWhite);
        auto& picture = face->Add<UISwitchImageTarget>();
        picture.on = Sprite("tick");
        picture.off = Sprite("cross");
        switcher = root.Add<UISwitcher>();
        // The null entry checks that a gap in the list is skipped and does not stop the targets
        // before it from being updated.
        switcher->targets = {slide, text, knob->Add<UISwitchColorTarget>(), picture, nullptr};
    });
    EXPECT_EQ(term->Term(), "TXT_OFF");
    EXPECT_EQ(knob->Require<Image>().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(face->Require<Image>().sprite.Name(), "cross");

    switcher->Toggle();
    EXPECT_EQ(face->Require<Image>().sprite.Name(), "tick");
    // Long enough for the knob to pass the middle but still be under way, which the later check on
    // reached relies on.
    RunSeconds(0.2);
    const float reached = knob->LocalPosition().x;
    switcher->Toggle();
    RunFrames();
    EXPECT_GT(reached, 0);
    // One frame after turning back the knob is still close to where it was. A slide restarted from
    // the on position at 100 could jump here.
    EXPECT_NEAR(knob->LocalPosition().x, reached, 20);
    RunSeconds(1);
    EXPECT_NEAR(knob->LocalPosition().x, -100, 0.01);
}

TEST_F(ControlsTest, SettingSwitchesStoreTheirValuesAndFadeTheMixer) {
    // Stored before the screen is built, so that the haptic switch has an off value to read at its
    // start.
    UserData::SetHapticOn(false);
    Node& screen = Build([](Node& root) {
        auto row = Row(root);
        SettingSwitch<UIMusicToggle>(row, "musicBtn");
        SettingSwitch<UISoundToggle>(row, "soundBtn");
        SettingSwitch<UIHapticToggle>(row, "hapticBtn");
    });
    EXPECT_EQ(Texts(screen), "On|On|Off");
    // Sound is tapped twice and so ends on, with its volume back at 0, while the single tap on
    // music fades it below -40.
    for (const char* name : {"musicBtn", "hapticBtn", "soundBtn", "soundBtn"}) Tap(name);
    RunSeconds(0.6);
    EXPECT_EQ(Texts(screen), "Off|On|On");
    EXPECT_LT(MixerVolume::GetVolume(MixerVolume::MusicParam()), -40);
    EXPECT_EQ(MixerVolume::GetVolume(MixerVolume::SfxParam()), 0);

    // After the restart the values come from what the switches stored, not from the widgets.
    Restart();
    EXPECT_FALSE(UserData::MusicOn());
    EXPECT_TRUE(UserData::HapticOn());
}

TEST_F(ControlsTest, ARadioButtonCyclesFromItsDefault) {
    Node& screen = Build([this](Node& root) {
        auto& radio = TextButton(root, "radioBtn", {}).Add<UIRadioButton>();
        radio.nodes = {{"A", 1}, {"B", 2}, {"C", 3}};
        radio.defaultValue = 2;
        radio.onChanged.Add(*this, [this, &root, &radio](int value) {
            // Noting the label, the display value and the number together shows that the label is
            // already up to date when the callback runs: CC3, then AA1 after wrapping round.
            Note(Texts(root) + radio.DisplayValue() + std::to_string(value));
        });
    });
    EXPECT_EQ(Texts(screen), "B");
    for (int i = 0; i < 3; ++i) Tap("radioBtn");
    EXPECT_EQ(Heard(), "CC3 AA1 BB2");
}

TEST_F(ControlsTest, ACountdownEndsInTheTickThatReachesZeroAndCatchesUpWhenEnabled) {
    Node& screen = Build([](Node& root) { CountdownPill(root); });
    auto& countdown = *screen.FindInChildren<UICountDownTime>();
    countdown.OnEndCountdown.Add(*this, [this] { Note("end"); });
    for (const auto& [seconds, text] :
         {std::pair{86400.0, "1d 00:00:00"}, {3600, "01:00:00"}, {58.5, "00:58"}, {3, "00:03"}, {0, "00:03"}}) {
        countdown.StartWithDuration(seconds);
        EXPECT_EQ(Texts(screen), text);
    }
    RunSeconds(2.5);
    // Whole seconds are counted off, so after 2.5 seconds two ticks have passed and 3 - 2 = 1 is
    // shown. The third tick shows 00:00 and reports the end together.
    EXPECT_EQ(Texts(screen) + Heard(), "00:01");
    RunSeconds(1);
    EXPECT_EQ(Texts(screen) + Heard(), "00:00end");
    RunSeconds(3);
    EXPECT_EQ(Heard(), "");

    countdown.StartWithDuration(3);
    // No ticks reach a disabled countdown. Once enabled, it takes off the 5 seconds that went by,
    // stops at 0 and reports the end.
    screen.SetActive(false);
    RunSeconds(5);
    screen.SetActive(true);
    RunFrames();
    EXPECT_EQ(Texts(screen) + Heard(), "00:00end");
}

TEST_F(ControlsTest, ABarClampsItsFillButNotItsLabel) {
    UIProgressBar& bar = PercentBar(Node::Create("Screen"));
    const struct {
        bool inverse;
        float percent, fill;
        const char* text;
    } cases[] = {{false, 1.5f, 1, "150%"}, {false, -0.2f, 0, "-20%"}, {true, 0.25f, 0.75f, "25%"}, {true, 0, 0, "0%"}};
    for (const auto& [inverse, percent, fill, text] : cases) {
        bar.inverse = inverse;
        bar.SetPercent(percent);
        EXPECT_EQ(bar.image->fillAmount, fill);
        EXPECT_EQ(bar.progressText->Text(), text);
    }
}

TEST_F(ControlsTest, TheLatestGlideOfABarWinsAndAnEarlierOneStillCallsBack) {
    const auto progress = CountBar(Node::Create("Screen"));
    progress->progressBar->SetPercent(1, 1, 0.5f, {*this, [this] { Note("done"); }});
    // Starts while the glide above is running. The bar must settle on 3 / 4 = 0.75, yet the
    // callback of the replaced glide is still called, once.
    progress->SetProgress(3, 4, 0.5f);
    RunSeconds(2);
    EXPECT_EQ(progress.label->Text(), "3 / 4");
    EXPECT_EQ(progress.fill->fillAmount, 0.75f);
    EXPECT_EQ(Heard(), "done");

    // A total of 0 counts as complete, which also avoids a division by zero: the bar is full.
    progress->SetProgress(0, 0);
    RunFrames(2);
    EXPECT_EQ(progress.fill->fillAmount, 1);
}

TEST_F(ControlsTest, AShortSlidingBarShrinksAsAWholeAndMayShowWhatIsLeft) {
    Node& node = Node::Create("Bar");
    auto& bar = node.Add<OptimizedProgressTargetImage>();
    bar.slideImage = node.Add<Image>();
    bar.maxLength = 400;
    bar.minLength = 40;
    bar.width = 20;
    auto& indicator = node.Add<ProgressIndicator>();
    indicator.targets = {bar};
    using enum OptimizedProgressTargetImage::Shown;
    // At 0.05 the length is 0.05 * 400 = 20, half the minimum of 40, so the width is halved from
    // 20 to 10 as well. At 0.5 the length is 200 and the width stays. InverseProgress turns 0.95
    // into 0.05.
    for (const auto& [progress, shown, size] :
         {std::tuple{0.05f, Progress, Vec2{20, 10}}, {0.5f, Progress, {200, 20}}, {0.95f, InverseProgress, {20, 10}}}) {
        bar.TargetProgress = shown;
        indicator.SetProgressInstantly(progress);
        EXPECT_LT(glm::distance(node.Size(), size), 0.01f);
    }
}

TEST_F(ControlsTest, TheLanguageInForceHeadsTheListAndOnlyConfirmingChangesIt) {
    GlobalConfig::Ins().languages = {{"English", "English"}, {"fr", "French"}, {"de", "German"}};
    // A known language moves to the front and is lit. The unknown xx leaves the configured order
    // as it is and lights nothing.
    for (const auto& [stored, order, lit] :
         {std::tuple{"fr", "French|English|German", 1}, {"xx", "English|French|German", 0}}) {
        UserData::SetLanguage(stored);
        Node& screen = Build([](Node& root) { LanguageList(root); });
        auto& list = *screen.FindInChildren<UILanguageScroller>();
        const auto buttons = screen.FindAllInChildren<UILanguageButton>();
        EXPECT_EQ(Texts(screen), order);
        EXPECT_EQ(std::ranges::count_if(buttons, &UILanguageButton::Selected), lit);

        // Confirming before anything is chosen must keep the stored language, even an unknown one.
        // German is the last button in both rounds, so the tap after this picks de, which counts
        // once it is confirmed.
        list.Confirm();
        Tap(*buttons.back()->button);
        EXPECT_EQ(UserData::Language(), stored);
        list.Confirm();
        EXPECT_EQ(UserData::Language(), "de");
        EXPECT_EQ(std::ranges::count_if(buttons, &UILanguageButton::Selected), 1);
        screen.DestroyNow();
    }
}

TEST_F(ControlsTest, OnlyFiveStarsOpenTheStorePage) {
    Build([this](Node& root) {
        auto column = Column(root);
        auto& rating = root.Add<UIRating>();
        rating.stars = RatingStars(column).stars;
        rating.ratingButton = TextButton(column, "rateBtn", {});
        rating.onRated.Add(*this, [this](int stars) { Note(std::to_string(stars)); });
        TextButton(column, "linkBtn", {}).Add<UIOpenLinkButton>().link = {"https://example.com"};
    });
    // The first press on rateBtn comes before any star is tapped and reports the preset 4. It
    // opens no page; the press after star5 does.
    for (const char* name : {"rateBtn", "linkBtn", "star5", "rateBtn"}) Tap(name);
    EXPECT_EQ(Heard(), "4 5");
    EXPECT_THAT(Local<LocalAddressOpener>().Opened(),
                ElementsAre("https://example.com", "market://details?id=com.pelora.halfdozen"));
}

using HudTest = WidgetTest;

TEST_F(HudTest, TextsFollowTheProfileOnlyWhileEnabled) {
    Node& screen = Build([](Node& root) {
        StatCounter(root, kStars, "star")->prefix = "Lv ";
        root.Add<UIProfileID>().profileId = Text(root, {});
    });
    UserData::SetProfileId("ABC123");
    UserData::SetStat(kStars, 4);
    EXPECT_EQ(Texts(screen), "Lv 4|ABC123");
    // Changes made while the screen is inactive leave the labels alone. Both are read afresh when
    // it becomes active again.
    screen.SetActive(false);
    UserData::SetStat(kStars, 5);
    UserData::SetProfileId("XYZ789");
    EXPECT_EQ(Texts(screen), "Lv 4|ABC123");
    screen.SetActive(true);
    EXPECT_EQ(Texts(screen), "Lv 5|XYZ789");
}

// A name that a player typed shows as typed, markup and all, in the plain label, and as markup in the other.
TEST_F(HudTest, AnAttributeShowsInBothLabelsAndAnUnlockConditionByItsName) {
    // The prefix of the unlock view is a text key, so it needs an entry here. Its suffix is shown
    // as written.
    Content::Ins().Override("texts/English.json", R"({"TXT_NEEDS": "Needs "})");
    UnlockContentAsset::Ins().Add(UnlockConditionDetail(7, "Level 5"));
    const int name = FindByName(UserPropertyAsset::Ins().properties.attributes, UserPropertyDefinition::kName)->id;
    UserData::SetAttr(name, "<color=red>Ada</color>");
    Handle<Label> typed;
    Handle<Label> marked;
    Handle<UIUnlockInfo> condition;
    Node& screen = Build([&](Node& root) {
        auto& attribute = root.Add<UIUserAttribute>();
        attribute.attribute = name;
        attribute.target = typed = Text(root, {});
        attribute.tmTarget = marked = Text(root, {});
        condition = root.Add<UIUnlockInfo>();
        condition->target = Text(root, {});
        condition->prefix = "TXT_NEEDS";
        condition->suffix = " to open";
        condition->SetUnlockId(7);
    });
    EXPECT_EQ(Texts(screen), "<color=red>Ada</color>|<color=red>Ada</color>|Needs Level 5 to open");
    // The plain label counts the tags as characters: 11 + 3 + 8 = 22. In the other the tags are
    // markup and only the 3 letters of the name remain.
    EXPECT_EQ(typed->CharacterCount(), 22);
    EXPECT_EQ(marked->CharacterCount(), 3);

    screen.SetActive(false);
    UserData::SetAttr(name, "Bea");
    EXPECT_EQ(typed->Text(), "<color=red>Ada</color>");
    screen.SetActive(true);
    // No condition has the id 8, so the view falls back to its text for no condition.
    condition->SetUnlockId(8);
    EXPECT_EQ(Texts(screen), "Bea|Bea|Needs No Condition to open");
}

TEST_F(HudTest, ARegrowingCurrencyShowsItsCountdownOnlyBelowTheCap) {
    Handle<UICountDownTime> countdown;
    Build([&](Node& root) { CurrencyCounter(root, kEnergy)->growCountdown = countdown = CountdownPill(root); });
    EXPECT_FALSE(countdown->GetNode().ActiveSelf());
    Energy().AddValue(-5);
    RunSeconds(0.5);
    EXPECT_TRUE(countdown->GetNode().ActiveSelf());
    // Half a second of the 600 has passed by now, hence the tolerance.
    EXPECT_NEAR(countdown->Seconds(), 600, 2);
}

class LockedFeatureTest : public WidgetTest {
protected:
    // The feature has to be locked in the definitions before the test takes it from the profile
    // and unlocks it.
    void EditDefinitions() override {
        FindById(GameDefinitionAsset::Ins().features, FeatureConfig::kArena)->locked = true;
    }
};

TEST_F(LockedFeatureTest, AViewOpensUpWhenItsFeatureUnlocks) {
    Node& screen = Build([](Node& root) {
        // Two views follow the same feature. While it is locked, the first hides its whole button
        // and the second keeps a button that cannot be pressed, with the lock text on it.
        for (const bool hides : {true, false}) {
            auto& info = root.Add<UIFeatureInfo>();
            info.featureId = FeatureConfig::kArena;
            info.hideOnLocked = hides;
            const auto button = TextButton(root, "arenaBtn", hides ? "Hidden" : "Grey");
            info.uiNode = button;
            info.buttons = {button};
            info.lockNode = Text(*button.body, "Lock");
        }
    });
    EXPECT_EQ(Texts(screen), "Grey|Lock");
    // While locked, neither of the two buttons of this name can take a tap, and Tap reports that
    // by throwing.
    EXPECT_THROW(Tap("arenaBtn"), std::exception);
    UserData::Ins().FindFeature(FeatureConfig::kArena)->Unlock();
    EXPECT_EQ(Texts(screen), "Hidden|Grey");
    Tap("arenaBtn");
}

}  // namespace
}  // namespace pelora
