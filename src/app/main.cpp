/*
 * Starts the game, and opens the window and the audio device only once `LaunchGame` has succeeded,
 * so `--help` ends without either.
 */
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/desktop/desktop.h"
#include "engine/desktop/main_loop.h"

int main(int argc, char** argv) {
    using namespace pelora;
    return RunProgram("halfdozen", [&] {
        // Declared before the window, and so destroyed after it.
        World world;
        const auto tell = [](const std::string& message) { Desktop::Alert(kGameTitle, message); };
        if (!LaunchGame(world, {argv + 1, argv + argc}, tell)) return;
        Window window({.title = kGameTitle});
        window.Present();
        window.SetIcon(Sprite("icons/app_icon"));
        Audio::Ins().SetOutput(OpenAudioDevice());
        MainLoop(window).Run();
    });
}
