/*
 * Plays the board's small effects, sounds and vibrations one by one and checks where each stands
 * after a measured stretch of time. Most tests build bare nodes, start something, let time pass
 * with RunSeconds and then read the scene, the sound history or what a callback recorded. Several
 * pair a look just before the expected moment with one just after it, so that an effect which ends
 * too early fails as well as one that ends too late.
 */
#include "board/effects/anim_custom_config.h"
#include "board/effects/collect_card_animation.h"
#include "board/effects/gift_booster_animation_controller.h"
#include "board/effects/object_pool.h"
#include "board/effects/small_motions.h"
#include "board/input/game_broker.h"
#include "board_fixture.h"
#include "engine/graphics/canvas.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/mixer_volume.h"
#include "foundation/audio/sound_player.h"
#include "foundation/platform/haptic_source.h"
#include "platform/local/local_device.h"

namespace pelora {
namespace {

using testing::ElementsAre;

class EffectsTest : public BoardTest {
protected:
    static Node& AddCanvas() { return Node::Create("Canvas").Add<Canvas>().GetNode(); }

    // The place matters to the rotation test: a pointer at (900, 0) sees this target straight
    // along the y axis, which is where its expected angle of 90 comes from.
    static Node& AddTarget(Node& canvas) {
        Node& target = canvas.AddChild("Target");
        target.SetPosition({900, 1800});
        return target;
    }
};

TEST_F(EffectsTest, APoolHandsOutEachReturnedCopyOnce) {
    auto& pool = Node::Create("Pool").Add<PooledObject>(Template{"Copy", [](Node&) {}}, 1);
    pool.Initialize();
    Node& first = pool.GetObject();
    first.SetParent(nullptr);
    ReturnToPool(first);
    // A second return of the same copy must change nothing. Entered twice, it would be handed out
    // twice, and two users would move one node.
    ReturnToPool(first);
    pool.Reset();
    EXPECT_EQ(&pool.GetObject(), &first);
    EXPECT_NE(&pool.GetObject(), &first);
    EXPECT_EQ(pool.GetNode().ChildCount(), 2);
}

TEST_F(EffectsTest, AReusedComboTextLastsItsFullTime) {
    Enter();
    for (int use = 0; use < 2; ++use) {
        // The second pass is for a text that has faded before: its alpha must be full again and
        // hold for 0.95 seconds, and the node must be off by 1.25.
        Node& text = Game().customObjPool->ComboTextPool->GetObject();
        RunSeconds(0.95);
        EXPECT_EQ(text.FindInChildren<Label>()->color.a, 1);
        RunSeconds(0.3);
        EXPECT_FALSE(text.ActiveSelf());
    }
}

TEST_F(EffectsTest, ACardFliesToItsTargetAndIsGone) {
    Node& canvas = AddCanvas();
    Node& stage = canvas.AddChild("Cards");
    auto& flight = stage.Add<CollectCardAnimation>();
    flight.target = AddTarget(canvas);
    flight.SetStatCardIcon(UserProperty::kCardMint);
    flight.FlyToTarget(0.5f);
    // None names no card, so the second flight adds nothing, and the one child found below is the
    // mint card of the first.
    flight.SetStatCardIcon(ColorType::None);
    flight.FlyToTarget(0.5f);

    RunSeconds(0.48);
    ASSERT_EQ(stage.ChildCount(), 1);
    EXPECT_EQ(stage.Child(0).Require<Image>().sprite.Name(), "donuts/mint_card");
    EXPECT_LT(glm::distance(stage.Child(0).Position(), flight.target->Position()), 100);
    RunSeconds(0.3);
    EXPECT_EQ(stage.ChildCount(), 0);
    EXPECT_NEAR(flight.target->LocalScale().x, 1, 0.001f);
}

TEST_F(EffectsTest, OnlyTheLatestGiftShowArrivesAndItLiftsItsMask) {
    Node& canvas = AddCanvas();
    auto& show = GiftBoosterAnimationController::AddTo(canvas);
    std::vector<int> arrived;
    for (const int stat : {12345, int(UserProperty::kBoosterHammer)}) {
        show.HandleAnimationMoveToBoosterButton(AddTarget(canvas), stat,
                                                {*this, [&, stat] { arrived.push_back(stat); }});
        RunSeconds(1.2);
    }
    EXPECT_EQ(show.imgIcon->sprite.Name(), "boosters/hammer");
    EXPECT_LT(glm::distance(show.imgIcon->GetNode().Position(), kScreenSize / 2.0f), 1);
    // After this wait the first show is 1.2 + 1.2 + 1.7 = 4.1 seconds old and the second 2.9. The
    // second does arrive by 4.1 seconds, so silence here means that the first was called off, not
    // that it is merely late.
    RunSeconds(1.7);
    EXPECT_THAT(arrived, testing::IsEmpty());
    RunSeconds(1.2);
    EXPECT_THAT(arrived, ElementsAre(UserProperty::kBoosterHammer));
    EXPECT_FALSE(show.imgMask->GetNode().ActiveSelf());
}

TEST_F(EffectsTest, CoinsWaitForAHiddenCounter) {
    Node& canvas = AddCanvas();
    auto& coins = canvas.AddChild("Coins").Add<AnimCustomConfig>();
    coins.target = AddTarget(canvas);
    coins.target->SetActive(false);
    coins.Collect(3);
    // Once the target shows, one second is enough for all three coins, so a count of 0 after three
    // seconds means that they waited.
    RunSeconds(3);
    EXPECT_EQ(coins.Count(), 0);
    coins.target->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(coins.Count(), 3);
    EXPECT_GT(TimesHeard("CoinImpact"), 0);
}

TEST_F(EffectsTest, AButtonVibratesOnlyTheEnabledHandlersOfItsKey) {
    UserProperty::SetHapticOn(true);
    const auto addHandler = [](VibrateKey key, HapticType type) -> Component& {
        Node& node = Node::Create("Vibrator");
        node.Add<HapticSource>().type = type;
        return node.Add<VibrateHandler>(key);
    };
    // Each handler has its own haptic type, so the list of what was played names the handler that
    // answered: the second has the right key but is off, the third listens to another key.
    addHandler(VibrateKey::UIVibrate, HapticType::Success);
    addHandler(VibrateKey::UIVibrate, HapticType::Warning).SetEnabled(false);
    addHandler(VibrateKey::DoVibrate, HapticType::Failure);
    Node& node = AddCanvas();
    auto& button = node.Add<Button>();
    node.Add<NotifyHaptic>(VibrateKey::UIVibrate);
    RunFrames();
    button.onClick();
    EXPECT_THAT(Local<LocalHaptics>().Played(), ElementsAre(HapticType::Success));
}

TEST_F(EffectsTest, TheHubTellsANewObserverAtOnceAndLetsItGo) {
    struct Listener final : IObserver {
        void OnNotify(IObservable& data, const Scopes& scopes) override {
            games.push_back(dynamic_cast<GameManager*>(&data));
            heard.push_back(fmt::format("{}", fmt::join(scopes, "+")));
        }
        std::vector<const GameManager*> games;
        std::vector<std::string> heard;
    } listener;
    GameBroker::Subscribe(listener, {"Hint", "Score"});
    GameBroker::Notify({"Score"});
    GameBroker::Notify({"Combo"});
    GameBroker::Unsubscribe(listener);
    GameBroker::Notify({"Hint"});
    // The first entry comes from Subscribe itself, which reports all the scopes asked for. Combo
    // was not among them, and Hint came after the listener had left.
    EXPECT_THAT(listener.heard, ElementsAre("Hint+Score", "Score"));
    EXPECT_THAT(listener.games, testing::Each(&Game()));
}

TEST_F(EffectsTest, SmallComponentsTurnAndSizeTheirNodes) {
    Node& canvas = AddCanvas();
    Node& node = canvas.AddChild("Pointer");
    node.SetPosition({900, 0});
    node.Add<Image>(Sprite("board/hand"));
    node.Add<SetNativeSizeImage>();
    auto& turning = node.Add<RotateToTarget>();
    turning.TargetTransform = AddTarget(canvas);
    turning.RotationSpeed = 20;
    turning.EnableRotate(true);
    RunSeconds(1);
    EXPECT_NEAR(node.Rotation(), 90, 0.1f);
    EXPECT_EQ(node.Size(), Vec2(200, 240));
}

TEST_F(EffectsTest, GridLabelsFollowTheirCells) {
    group.gameplayGroup->DestroyNow();
    GameConfig::Ins().ShowGridDebug = true;
    group = BuildGameplayGroup(SceneRoot());
    Arrange("1,1=P-----", {"", "", "Y-----"});
    const auto labels = group.gameplayGroup->FindAllInChildren<Label>();
    // One label is for the dish at (1, 1) and one for the piece in the last tray slot.
    EXPECT_EQ(std::ranges::count(labels, "<b>Occupied</b>", &Label::Text), 2);
}

TEST_F(EffectsTest, MusicIsNotRestartedWhileItPlaysNorStartedAfterAStop) {
    SoundManager& sounds = SoundManager::Ins();
    const auto starts = [] { return std::ranges::count(Audio::Ins().History(), "Music/IngameMusic"); };
    for (int request = 0; request < 2; ++request) {
        sounds.PlayBGMusic(BGMDefine::kIngameMusic);
        RunSeconds(0.3);
    }
    EXPECT_EQ(starts(), 1);
    sounds.StopBGMusic();
    // Stopped again before any time passes, this request must never start. The final count
    // confirms it: one start from the loop and one from bgSound make 2.
    sounds.PlayBGMusic(BGMDefine::kIngameMusic);
    sounds.StopBGM();
    RunSeconds(0.3);
    EXPECT_THAT(Audio::Ins().Playing(), testing::IsEmpty());

    sounds.bgSound =
        sounds.GetNode().Add<SoundPlayer>(SoundData{.databaseName = "Music", .soundName = BGMDefine::kIngameMusic});
    sounds.PlayBGMusic();
    RunSeconds(0.3);
    EXPECT_EQ(starts(), 2);
}

TEST_F(EffectsTest, AnEffectCanBeDelayedOrReplaceTheLastOne) {
    SoundManager& sounds = SoundManager::Ins();
    sounds.PlayOneShot(SFXDefine::kPick, 0.1f);
    const Handle<Voice> first = sounds.PlaySoundSfxReturn(SFXDefine::kOven);
    sounds.PlaySoundSfx(SFXDefine::kSpinner);
    // The handle turns false once its voice is gone, so the spinner took the oven's place.
    EXPECT_FALSE(first);
    RunSeconds(0.2);
    // Pick was asked for first but comes last, because its delay of 0.1 seconds runs out after the
    // other two have begun.
    EXPECT_THAT(Audio::Ins().History(), ElementsAre("Sfx/Oven", "Sfx/Spinner", "Sfx/Pick"));
}

TEST_F(EffectsTest, EachVolumeGoesToItsOwnMixerParameter) {
    SoundManager& sounds = SoundManager::Ins();
    sounds.SetMusicVolume(-12);
    sounds.SetSoundVolume(-3);
    EXPECT_EQ(MixerVolume::GetVolume("music"), -12);
    EXPECT_EQ(MixerVolume::GetVolume("sfx"), -3);
}

}  // namespace
}  // namespace pelora
