#pragma once

#include "board/game_manager.h"
#include "board/state/user_property.h"
#include "engine/screens/popups.h"
#include "support/game_test.h"
#include "support/killed_save_store.h"
#include "support/temp_folder.h"

namespace pelora {

/// A test of the game's own screens, from the main screen on.
class ScreensTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        UserProperty::SetTutorialComplete(1);
    }

    /// Taps a button, and lets the game come to rest.
    void Tap(std::string_view name) {
        Drive(fmt::format("tap {}", name));
        Drive("settle");
    }

    /// Starts a run with the boosters of these names.
    void StartRun(std::initializer_list<std::string_view> boosters = {}) {
        Tap("playBtn");
        for (const std::string_view booster : boosters) Tap(fmt::format("choose{}Btn", booster));
        Tap("continueBtn");
    }

    static bool IsOpen(std::string_view popup) { return Popups::Ins().FindVisible(popup) != nullptr; }

    bool CanTap(std::string_view button) { return std::ranges::count(State().At("buttons").Items(), Json(button)) > 0; }

    static Node& Find(std::string_view name) { return FindTapTarget(name); }

    /// One thing that the player does, and figures of the player's state that it changes.
    struct Deed {
        const char* name;
        /// Sets the state, which a restart then saves, and the screen after it.
        std::function<void()> arrange;
        std::function<void()> open;
        std::function<void()> act;
        std::function<std::vector<double>()> figures;
    };

    /// Does the deed once for each write that it makes, with the game killed after that many, and once to its end.
    /// Every kill must leave either no change of the figures or the whole change. It does so offline and then, from the
    /// same saved state, connected, where the cloud document wins at each start over what the device kept without its
    /// journal. The fixture's profile is back at the end.
    void ExpectWholeOrNothing(const Deed& deed) {
        SCOPED_TRACE(deed.name);
        const auto start = [&] {
            deed.arrange();
            Restart();
            deed.open();
        };
        const std::filesystem::path& folder = options.launch.dataFolder;
        const TempFolder before;
        Restart([&] { std::filesystem::copy(folder, before.Path(), std::filesystem::copy_options::recursive); });
        const std::string first = options.launch.profile;
        for (const char* profile : {"offline", "connected"}) {
            SCOPED_TRACE(profile);
            options.launch.profile = profile;
            pelora::ExpectWholeOrNothing(start, deed.act, [&] { Boot(); }, deed.figures);
            Restart([&] {
                std::filesystem::remove_all(folder);
                std::filesystem::copy(before.Path(), folder, std::filesystem::copy_options::recursive);
            });
        }
        options.launch.profile = first;
        Restart();
    }
};

}  // namespace pelora
