#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/desktop/desktop.h"
#include "engine/desktop/main_loop.h"
#include "platform/local/storage/data_folder.h"

int main(int argc, char** argv) {
    using namespace pelora;
    return RunProgram("halfdozen", [&] {
        const auto options =
            ParseCommandLine("halfdozen", "Sort donut slices into whole donuts.", {argv + 1, argv + argc});
        if (!options) return;

        World world;
        try {
            ComposeGame(world, *options, DesktopAccess::Real);
        } catch (const DataFolderTaken& taken) {
            // Started from the desktop, the game has no terminal to say so on, and would seem not to start at all.
            Desktop::Alert(kGameTitle, fmt::format("{} is already running.\n\n{}.", kGameTitle, taken.what()));
            throw;
        }
        Window window({.title = kGameTitle});
        window.Present();
        window.SetIcon(Sprite("icons/app_icon"));
        Audio::Ins().SetOutput(OpenAudioDevice());
        MainLoop(window).Run();
    });
}
