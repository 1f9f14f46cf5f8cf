#pragma once

#include <array>
#include <string_view>

// The one list of the sounds that the game plays by name: each is a file of content/sounds/<category>/, and the
// content audit checks that every one of them is there. `kGlove` is the one whose file has another name.
#define PELORA_SOUND_EFFECTS(SFX)                 \
    SFX(ShowError, "ShowError")                   \
    SFX(Match1, "Match1")                         \
    SFX(Match2, "Match2")                         \
    SFX(Match3, "Match3")                         \
    SFX(Match4, "Match4")                         \
    SFX(Match5, "Match5")                         \
    SFX(Match6, "Match6")                         \
    SFX(DonutDone, "DonutDone")                   \
    SFX(DonutUpgrade, "DonutUpgrade")             \
    SFX(Coin, "Coin")                             \
    SFX(CoinImpact, "CoinImpact")                 \
    SFX(BarFill, "BarFill")                       \
    SFX(RewardClaim, "RewardClaim")               \
    SFX(Pick, "Pick")                             \
    SFX(PlaceNew, "PlaceNew")                     \
    SFX(Spinner, "Spinner")                       \
    SFX(SpinnerSingle, "SpinnerSingle")           \
    SFX(StarAppearance, "StarAppearance")         \
    SFX(Swish, "Swish")                           \
    SFX(GiftOpen, "GiftOpen")                     \
    SFX(BoosterGift, "BoosterGift")               \
    SFX(BoosterGiftArrived, "BoosterGiftArrived") \
    SFX(LevelComplete, "LevelComplete")           \
    SFX(Brush, "Brush")                           \
    SFX(Glove, "GloveSwap")                       \
    SFX(Hammer, "Hammer")                         \
    SFX(Scissors, "Scissors")                     \
    SFX(Pinwheel, "Pinwheel")                     \
    SFX(Shovel, "Shovel")                         \
    SFX(GoldenShovel, "GoldenShovel")             \
    SFX(PipingBag, "PipingBag")                   \
    SFX(Spoon, "Spoon")                           \
    SFX(Eraser, "Eraser")                         \
    SFX(Paint, "Paint")                           \
    SFX(Sweeper, "Sweeper")                       \
    SFX(Oven, "Oven")                             \
    SFX(Flourbag, "Flourbag")

#define PELORA_MUSIC_TRACKS(BGM) BGM(IngameMusic, "IngameMusic")

namespace pelora {

#define PELORA_SOUND_CONSTANT(Name, file) inline constexpr char k##Name[] = file;

/// The files of content/sounds/Sfx.
namespace SFXDefine {
PELORA_SOUND_EFFECTS(PELORA_SOUND_CONSTANT)
}  // namespace SFXDefine

/// The files of content/sounds/Music.
namespace BGMDefine {
PELORA_MUSIC_TRACKS(PELORA_SOUND_CONSTANT)
/// The main screen's track, which nothing plays, so that it needs no file.
inline constexpr char kMainMenuMusic[] = "MainMenuMusic";
}  // namespace BGMDefine

#undef PELORA_SOUND_CONSTANT

/// A sound by its category and its name in it: {"Sfx", "Coin"}.
struct GameSound {
    std::string_view category;
    std::string_view name;
};

#define PELORA_EFFECT_ENTRY(Name, file) GameSound{"Sfx", file},
#define PELORA_TRACK_ENTRY(Name, file) GameSound{"Music", file},
/// Every sound that the game plays by name.
inline constexpr std::array kGameSounds{PELORA_SOUND_EFFECTS(PELORA_EFFECT_ENTRY)
                                            PELORA_MUSIC_TRACKS(PELORA_TRACK_ENTRY)};
#undef PELORA_EFFECT_ENTRY
#undef PELORA_TRACK_ENTRY

}  // namespace pelora
