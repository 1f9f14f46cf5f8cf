/*
 * Builds the boot scene: the helper nodes, the loader with its steps, and the splash that shows
 * how far they have come. The loader is made first, because the splash connects its bar and status
 * text to the loader's events. Both survive scene loads, so the splash can still cover the change
 * to `kMainScene`; the end of the boot then sets off its removal.
 */
#include "app/boot_scene.h"

#include "app/scenes.h"
#include "core/boot/authenticate_user.h"
#include "core/boot/boot_loader.h"
#include "core/boot/boot_screen.h"
#include "core/boot/login_steps.h"
#include "core/boot/system_boot.h"
#include "core/core_handler.h"
#include "core/tutorial/tutorial_layout.h"
#include "definitions/settings/global_config.h"
#include "engine/graphics/canvas.h"
#include "engine/screens/view.h"
#include "foundation/net/internet_connection_watcher.h"
#include "foundation/timing/tick_interval.h"
#include "screens/flow/load_game_controller.h"
#include "screens/flow/splash_view.h"
#include "social/accounts/accounts_layout.h"
#include "ui/theme/theme.h"

namespace pelora {
namespace {

/// Long enough for the logo to be seen. A boot that signs in has waits of its own, and gets almost none.
constexpr float kOfflineBootDelay = 0.4f;
constexpr float kConnectedBootDelay = 0.05f;
constexpr float kBarGlideSeconds = 0.1f;
constexpr float kDotSeconds = 0.3f;
/// The splash stays under the main screen while that fades in.
constexpr float kSplashLingerSeconds = 0.22f;

// Gives each step a child node of its own. The node starts under a placeholder name, since the
// step that supplies the real one must first be made. The defaults set here can be changed through
// the returned reference.
template <std::derived_from<BootStep> Step>
Step& AddStep(BootLoader& loader, std::string status) {
    Node& node = loader.GetNode().AddChild("BootStep");
    Step& step = node.Add<Step>();
    node.SetName(step.ToString());
    step.status = std::move(status);
    step.calledOnce = true;
    return step;
}

void AddSteps(BootLoader& loader) {
    AddStep<SystemBoot>(loader, "Warming the oven");

    auto& signIn = AddStep<AuthenticateUser>(loader, "Tying the apron");
    // Overrides what `AddStep` has just set; the other steps keep `calledOnce`.
    signIn.calledOnce = false;
    signIn.checkInternet = GlobalConfig::Ins().StoreRemoteData();
    signIn.requireAuthEvent.Add(signIn, ShowSignInScreen);

    AddStep<SyncRemoteData>(loader, "Fetching your recipes");
    AddStep<UpdateUserLogin>(loader, "Mixing the dough");
    AddStep<UpdatePostLogin>(loader, "Adding sprinkles");
    AddStep<LoadGameController>(loader, "Opening the shop");
}

BootLoader& AddLoader(Node& scene) {
    Node& node = scene.AddChild("BootLoader");
    node.SurviveSceneLoads();
    auto& loader = node.Add<BootLoader>();
    loader.bootOnStart = true;
    // A profile that authenticates the user waits 0.05, any other 0.4.
    loader.bootDelay = GlobalConfig::Ins().AuthenticateUser() ? kConnectedBootDelay : kOfflineBootDelay;
    loader.logStep = true;
    loader.nextScene = kMainScene;
    AddSteps(loader);
    return loader;
}

void AddSplash(Node& scene, BootLoader& loader) {
    Node& splash = scene.AddChild("SplashView");
    splash.Add<Canvas>();
    splash.Add<View>().startsShown = true;
    splash.Add<SplashView>();
    // Without this the splash would go with the boot scene, and there would be nothing left to
    // linger over the change of scenes.
    splash.SurviveSceneLoads();
    loader.endBootEvent.Add(splash, [&splash] { splash.DestroyAfter(kSplashLingerSeconds); });
    const auto look = theme::SplashLook(theme::Box(splash));

    auto& bar = look.Add<ProgressIndicator>();
    bar.duration = kBarGlideSeconds;
    bar.targets.emplace_back(look.fill->GetNode().Add<ImageFillTarget>());
    // Captures the label itself and not `look`, which is a local and gone by the time progress is
    // reported. Progress is a fraction: 0.426 becomes 42.6 and is shown as "43%".
    bar.onProgressChanged.Add(bar, [label = look.progressLabel](float progress) {
        label->SetText(fmt::format("{}%", RoundToInt(progress * 100)));
    });
    auto& progress = look.Add<BootProgressNode>();
    // From here the loader's progress reaches the bar, which moves the fill image and, through the
    // handler above, the percentage.
    progress.progressEvent = loader.progressEvent;
    progress.progressor = bar;

    look.Add<TickInterval>().interval = kDotSeconds;
    auto& status = look.Add<BootStatusNode>();
    status.statusEvent = loader.bootStatusEvent;
    status.statusText = look.status;
}

}  // namespace

void BuildBootScene(Node& scene) {
    scene.AddChild("InternetConnectionWatcher").Add<InternetConnectionWatcher>();
    scene.AddChild("CoreHandler").Add<CoreHandler>();
    BuildTutorialManager(scene.AddChild("TutorialManager"));
    AddSplash(scene, AddLoader(scene));
}

}  // namespace pelora
