#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "platform/damaged_data.h"
#include "screens/popup.h"

namespace pelora {

/// Tells the player, in words of the game, what was found damaged in the saved data, what that cost, and where the
/// copy that was kept lies, should anybody want to look at it.
class DamagedDataPopup : public Popup {
public:
    static constexpr char kName[] = "DamagedDataPopup";
    /// So many paragraphs are shown; the rest are counted.
    static constexpr std::size_t kMostNamed = 4;
    /// The size of the text that tells what was damaged, and how much smaller and higher than that, in layout units, it
    /// gets when there is much to tell.
    static constexpr float kTextSize = 34;
    static constexpr float kSmallestText = 24;
    static constexpr float kMostTextHeight = 720;

    /// The longest line of the folder's name. A name too long for one is broken after a slash.
    static constexpr std::size_t kFolderLine = 38;

    static void Show(std::vector<DamagedData::Damage> found);

    /// The folder's name in lines that fit the popup.
    static std::string FolderLines(const std::filesystem::path& folder);

    void SetParams(const ScreenParams& params) override;
    void OnShow() override;

    Handle<Label> damagesText;
    Handle<Label> folderText;
};

/// Opens that popup once the game is on screen, for what the start found, and for anything found later.
class DamagedDataHandler : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { Tell(); }

private:
    void Tell();
};

}  // namespace pelora
