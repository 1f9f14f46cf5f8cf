#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/desktop/main_loop.h"

int main(int argc, char** argv) {
    using namespace pelora;
    return RunProgram("halfdozen", [&] {
        const auto options =
            ParseCommandLine("halfdozen", "Sort donut slices into whole donuts.", {argv + 1, argv + argc});
        if (!options) return;

        World world;
        ComposeGame(world, *options, DesktopAccess::Real);
        Window window({.title = kGameTitle});
        window.Present();
        window.SetIcon(Sprite("icons/app_icon"));
        Audio::Ins().SetOutput(OpenAudioDevice());
        MainLoop(window).Run();
    });
}
