/*
 * Gives typed access to the game's stats, generated from one list of rows with type, name and id.
 * Each row becomes an id constant, a reader and a writer, and these go through `Get` and `Set`,
 * which work by id alone. The list macro stays defined after this header because the source file
 * expands it again into the table behind `AllStats`. Settings and text attributes stand outside
 * the list and have functions written by hand.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "definitions/records/ids.h"
#include "definitions/records/stat_value.h"

// The ids agree with UserPropertyAsset.json, and are keys in saves and in the cloud document.
#define PELORA_GAME_STATS(STAT)                    \
    STAT(int, Vip, 153247474)                      \
    STAT(int, Level, 735774451)                    \
    STAT(int, Score, 246714435)                    \
    STAT(int, MaxScore, 2076669371)                \
    STAT(int, LevelCheckPoint, 496576819)          \
    STAT(float, MusicVolume, 562996258)            \
    STAT(float, SFXVolume, 1264151802)             \
    STAT(int, HighestLeaderboardScore, 1257291466) \
    STAT(int, HasRated, 2051321016)                \
    STAT(int, ShopRewardAdsCount, 897909973)       \
    STAT(int, IsFirstChangeName, 374035591)        \
    STAT(int, Skipits, 471351367)                  \
    STAT(int, RetryCount, 1845551203)              \
    STAT(int, IsGameOver, 1108975550)              \
    STAT(float, LoadingDuration, 489578405)        \
    STAT(int, MatchCount, 2083792584)              \
    STAT(int, BoosterPipingBag, 195191965)         \
    STAT(int, BoosterBrush, 1310505667)            \
    STAT(int, BoosterHammer, 1815904930)           \
    STAT(int, BoosterShovel, 1729760677)           \
    STAT(int, BoosterGoldenShovel, 198421734)      \
    STAT(int, BoosterPinwheel, 807247147)          \
    STAT(int, BoosterGlove, 498944783)             \
    STAT(int, BoosterScissors, 1258646580)         \
    STAT(int, BoosterOven, 1922111934)             \
    STAT(int, BoosterPaint, 1678091535)            \
    STAT(int, BoosterPalette, 2119456021)          \
    STAT(int, BoosterFlourBag, 1741145921)         \
    STAT(int, BoosterSpoon, 1848806287)            \
    STAT(int, BoosterEraser, 40976167)             \
    STAT(int, CardBrown, 1900385425)               \
    STAT(int, CardYellow, 228384703)               \
    STAT(int, CardGreen, 1031840250)               \
    STAT(int, CardPink, 1597697138)                \
    STAT(int, CardPurple, 1115809436)              \
    STAT(int, CardMint, 65682660)                  \
    STAT(int, Pie, 1581127780)                     \
    STAT(int, MaxPie, 1722306106)                  \
    STAT(int, Combo, 2003348211)                   \
    STAT(int, CurrentMapIndex, 464193387)          \
    STAT(int, X2BoosterCounter, 424278757)         \
    STAT(int, X2BoosterMode, 1659543957)           \
    STAT(int, PersonalBestLevel, 1421927234)       \
    STAT(int, BoosterX2, 2002744348)               \
    STAT(int, TutorialComplete, 1786396452)

/// The game's own stats in the player's profile. Each has an id, a reader and a writer: `kLevel`, `Level()` and
/// `SetLevel(3)`. A write notifies the profile's observers of the scope `kLevel.ToString()`, even of an equal value.
namespace pelora::UserProperty {

// Declared ahead of the generated accessors, whose bodies call `Get` and `Set` by name.
StatValue Get(UserStatId stat);
void Set(UserStatId stat, StatValue value);
/// What a new profile holds.
StatValue InitialValue(UserStatId stat);

// The row `STAT(float, MusicVolume, 562996258)` yields `kMusicVolume`, `float MusicVolume()` and
// `SetMusicVolume(float)`. The type lives only in these signatures, so a call to `Get` or `Set`
// with the bare id does not have it checked against the row.
#define PELORA_STAT_ACCESSORS(Type, Name, id)   \
    inline constexpr UserStatId k##Name{id};    \
    inline Type Name() {                        \
        return static_cast<Type>(Get(k##Name)); \
    }                                           \
    inline void Set##Name(Type value) {         \
        Set(k##Name, value);                    \
    }
// Two rows with one name do not compile, but two with one id do, and would then read and write the
// same value. A row must also avoid the names declared by hand below, such as `Name` or
// `Language`.
PELORA_GAME_STATS(PELORA_STAT_ACCESSORS)
#undef PELORA_STAT_ACCESSORS

struct NamedStat {
    // The row's name as spelled in the list, without the `k` of its constant.
    std::string_view name;
    UserStatId id;
};
// One entry for each row, in the order of the list.
std::span<const NamedStat> AllStats();

// These three are not rows of the list, so `AllStats` does not include them and no accessors are
// generated for them.
inline constexpr UserAttributeId kUserId{1212691753};
inline constexpr UserAttributeId kName{1321807386};
inline constexpr UserAttributeId kLanguage{596433625};

// None of the functions from here on takes a stat id. `MusicOn` is a switch apart from the
// `MusicVolume` stat, and setting one here does not write the other.
int OfflineDay();
bool FirstLoginDay();
bool Linked();
void SetLinked(bool linked);
bool MusicOn();
void SetMusicOn(bool on);
bool SfxOn();
void SetSfxOn(bool on);
bool HapticOn();
void SetHapticOn(bool on);
std::string UserId();
void SetUserId(std::string id);
std::string Name();
void SetName(std::string name);
std::string Language();
void SetLanguage(std::string language);

/// Writes the profile now.
void Save();

}  // namespace pelora::UserProperty
