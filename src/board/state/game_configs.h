#pragma once

#include <string>
#include <vector>

#include "board/rules/color_type.h"
#include "definitions/records/base_data.h"
#include "definitions/rewards/reward_detail.h"
#include "engine/graphics/sprite.h"
#include "foundation/singleton_script_object.h"

// The game's four configuration assets. Every lookup takes the first match in list order, and gives null for none.
namespace pelora {

struct BonusConfig : BaseData {
    pelora::RewardDetail RewardDetail;

    void Fields(FieldList& f);
};

/// The game's own settings.
class GameConfig : public SingletonScriptObject<GameConfig> {
public:
    float BannerAdsHeight = 0;
    float LoadingPopupDuration = 0;
    float LoadingPopupDurationForVip = 0;
    int InterAdsShowLevel = 0;
    bool ShowGridDebug = false;
    /// The tray is filled from the spawner's authored lists instead of at random.
    bool CustomStartPots = false;
    std::vector<BonusConfig> BonusConfigs;

    void Fields(FieldList& f);
};

/// How a booster is presented.
struct BoosterData : BaseData {
    std::string BoosterName;
    UserStatId BoosterStatId;
    Sprite BoosterIcon;
    std::string Description;
    int IconWidth = 160;
    int IconHeight = 160;
    Vec2 IconScale{1, 1};

    void Fields(FieldList& f);
};

class BoostersConfig : public SingletonScriptObject<BoostersConfig> {
public:
    std::vector<BoosterData> BoosterLs;

    const BoosterData* FindBoosterById(UserStatId statId) const;
    void Fields(FieldList& f);
};

/// One collection level of a donut. The two prices are those of leaving it.
struct DonutUpgradeLevel : BaseData {
    int Level = 0;
    Sprite UpgradeSliceSprite;
    Sprite UpgradeDonutSprite;
    int CoinOnComplete = 0;
    int AmountUpgrade = 0;
    int CoinUpgrade = 0;
    int NewScore = 0;

    void Fields(FieldList& f);
};

/// A kind of donut. Its id is the `sliceID` of the player's collection.
struct DonutsData : BaseData {
    int Index = 0;
    ColorType SliceColorType = ColorType::None;
    std::string DonutName;
    Sprite SliceSprite;
    Sprite ShadowSprite;
    Sprite MiniDonutIcon;
    int BaseScore = 0;
    std::vector<pelora::DonutUpgradeLevel> DonutUpgradeLevel;

    const pelora::DonutUpgradeLevel* FindLevel(int level) const;
    void Fields(FieldList& f);
};

class DonutsConfig : public SingletonScriptObject<DonutsConfig> {
public:
    std::vector<DonutsData> DonutsList;

    const DonutsData* GetDonutDataByColor(ColorType color) const;
    void Fields(FieldList& f);
};

struct LevelsData : BaseData {
    int Index = 0;
    int Level = 0;
    bool isCheckPoint = false;
    int PointsRequiredToNextLevel = 0;
    bool WillUnlockAColor = false;
    ColorType UnlockColor = ColorType::None;

    void Fields(FieldList& f);
};

/// A run of levels. The last one only marks the end: reaching it completes the map.
struct MapsData : BaseData {
    int Index = 1;
    std::vector<LevelsData> Levels;

    void Fields(FieldList& f);
};

/// A player who has finished the last map keeps a map index that names none, so callers must expect null.
class MapsConfig : public SingletonScriptObject<MapsConfig> {
public:
    std::vector<MapsData> Maps;

    const MapsData* GetMapByIndex(int mapIndex) const;
    const LevelsData* GetLevelData(int userLevel, int mapIndex) const;
    /// The level at which the player's next run starts.
    const LevelsData* GetLevelCheckPoint(int mapIndex) const;
    /// The first checkpoint beyond both the player's own and the next level.
    const LevelsData* GetNextCheckPoint(int mapIndex) const;
    const LevelsData* GetFirstCheckPoint(int mapIndex) const;
    const LevelsData* GetLastLevelOfMap(int mapIndex) const;
    void Fields(FieldList& f);

private:
    const LevelsData* FirstCheckPointAbove(int level, int mapIndex) const;
};

}  // namespace pelora
