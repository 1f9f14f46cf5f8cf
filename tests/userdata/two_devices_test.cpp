#include <filesystem>

#include "support/killed_save_store.h"
#include "support/temp_folder.h"
#include "userdata/sample_player.h"

namespace pelora {
namespace {

/// The player's state that two devices share: coins, a count, a claim, and the path of play.
struct Shared {
    int gold;
    int hammers;
    int claimed;
    /// The map, the best level, the level and the checkpoint.
    std::array<int, 4> path;

    bool operator==(const Shared&) const = default;
};

void PrintTo(const Shared& state, std::ostream* out) {
    *out << fmt::format("{} gold, {} hammers, claimed {}, path {}", state.gold, state.hammers, state.claimed,
                        fmt::join(state.path, ","));
}

constexpr std::array kStart{0, 16, 16, 13};

/// What the phone does, which a kill cuts short; what the tablet plays meanwhile; and what both devices then show,
/// by whether the phone kept its deed and whether the tablet's play reached the cloud.
struct TwoDevicesCase {
    const char* name;
    std::function<void()> deed;
    std::function<void()> play;
    std::function<Shared(bool kept, bool reached)> outcome;
};

void PrintTo(const TwoDevicesCase& row, std::ostream* out) {
    *out << row.name;
}

class TwoDevicesTest : public ConnectedPlayerTest, public testing::WithParamInterface<TwoDevicesCase> {
public:
    static constexpr int kHammers = 9005, kMap = 9006, kBest = 9007, kLevel = 9008, kPoint = 9009;
    using SamplePlayerTest::Gold;
    using SamplePlayerTest::kStars;

protected:
    /// What marks the tablet's play in the cloud.
    static constexpr float kTabletsMark = 9.5f;

    void EditDefinitions() override {
        ConnectedPlayerTest::EditDefinitions();
        auto& stats = UserPropertyAsset::Ins().properties.stats;
        const auto define = [&](int id, const char* name, StatMerge merge, int rank, int initial) {
            StatDefinition& stat = stats.emplace_back();
            stat.id = id;
            stat.name = name;
            stat.merge = merge;
            stat.pathRank = rank;
            stat.initValue = initial;
        };
        define(kHammers, "Hammers", StatMerge::Count, 0, 0);
        for (int rank = 0; rank < 4; ++rank) {
            define(kMap + rank, "Path", StatMerge::Path, rank + 1, kStart[rank]);
        }
    }

    static Shared State() {
        return {static_cast<int>(Gold().Value()),
                UserData::Stat(kHammers).AsInt(),
                UserData::Stat(kStars).AsInt(),
                {UserData::Stat(kMap).AsInt(), UserData::Stat(kBest).AsInt(), UserData::Stat(kLevel).AsInt(),
                 UserData::Stat(kPoint).AsInt()}};
    }

    /// Starts the device, and tells whether it had kept what `changed` finds changed from the start.
    bool StartKept(const std::string& device, const std::function<bool()>& changed) {
        loadsDocument = false;
        SwitchDevice(device);
        loadsDocument = true;
        const bool kept = changed();
        LoadDocument();
        return kept;
    }

    void SetUp() override {
        ConnectedPlayerTest::SetUp();
        Gold().AddValue(450);
        UserData::SetStat(kStars, 0);
        Flush();
        LocalData::SaveSoon();
        RunFrames();
        std::filesystem::copy(DataRoot(), start_.Path(), std::filesystem::copy_options::recursive);
    }

    /// The phone, as the case began.
    void Begin() {
        CrashAndSwitchDevice("phone", [&] {
            std::filesystem::remove_all(DataRoot());
            std::filesystem::copy(start_.Path(), DataRoot(), std::filesystem::copy_options::recursive);
        });
    }

    static bool PhoneChanged() { return State() != Shared{500, 0, 0, kStart}; }
    static bool TabletPlayed() { return UserData::Stat(kSpeed).AsFloat() == kTabletsMark; }

    /// The tablet's play, with its mark.
    static void PlayOnTablet() {
        const SaveTogether together;
        GetParam().play();
        UserData::SetStat(kSpeed, kTabletsMark);
    }

private:
    TempFolder start_;
};

// The phone is killed after each write of its deed, its upload among them: before the send, or after it with no
// answer. The tablet plays from what the cloud holds, and the phone starts again.
TEST_P(TwoDevicesTest, BothDevicesPlayStandsWhereverThePhoneIsCut) {
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(fmt::format("the phone killed after {} writes", writes));
        ASSERT_LT(writes, 12);
        Begin();
        const KilledSaveStore& store = KilledSaveStore::After(writes);
        GetParam().deed();
        RunFrames();
        RemoteDataManager::Update();
        RunFrames(2);
        const bool outlived = store.Outlived();
        CrashAndSwitchDevice("tablet");
        PlayOnTablet();
        Flush();
        const bool kept = StartKept("phone", PhoneChanged);
        EXPECT_EQ(State(), GetParam().outcome(kept, true));
        if (outlived) break;
    }
}

// The phone is killed before it sends its deed; the tablet is killed after each write of its play, and the phone
// starts. Then the tablet starts again, with what it kept.
TEST_P(TwoDevicesTest, BothDevicesPlayStandsWhereverTheTabletIsCut) {
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(fmt::format("the tablet killed after {} writes", writes));
        ASSERT_LT(writes, 12);
        Begin();
        GetParam().deed();
        RunFrames();
        CrashAndSwitchDevice("tablet");
        const KilledSaveStore& store = KilledSaveStore::After(writes);
        PlayOnTablet();
        RunFrames();
        RemoteDataManager::Update();
        RunFrames(2);
        const bool outlived = store.Outlived();
        CrashAndSwitchDevice("phone");
        // The phone has yet to send anything.
        const bool reached = CloudDocument().At("Stats").At(std::to_string(kSpeed)).AsDouble() == kTabletsMark;
        EXPECT_EQ(State(), GetParam().outcome(true, reached)) << "the phone";
        Flush();

        const bool played = StartKept("tablet", TabletPlayed);
        EXPECT_EQ(State(), GetParam().outcome(true, played)) << "the tablet";
        if (outlived) break;
    }
}

void Buy() {
    const SaveAtOnce together;
    TwoDevicesTest::Gold().AddValue(-40);
    UserData::AddStat(TwoDevicesTest::kHammers, 1);
}

void Earn() {
    TwoDevicesTest::Gold().AddValue(5);
}

void SetPath(std::array<int, 4> path) {
    for (int rank = 0; rank < 4; ++rank) UserData::SetStat(TwoDevicesTest::kMap + rank, path[rank]);
}

/// A donut that completes the map's last level.
void EndMap() {
    const SaveTogether together;
    SetPath({1, 1, 1, 1});
    TwoDevicesTest::Gold().AddValue(5);
}

/// A run lost, back at the checkpoint.
void LoseRun() {
    const SaveTogether together;
    UserData::SetStat(TwoDevicesTest::kLevel, UserData::Stat(TwoDevicesTest::kPoint));
    TwoDevicesTest::Gold().AddValue(5);
}

void PlayIntoTheNextMap() {
    SetPath({1, 3, 3, 1});
}

/// A level up to a checkpoint.
void ReachCheckPoint() {
    SetPath({0, 17, 17, 17});
}

/// A daily gift, which is there to claim once.
void Claim() {
    if (UserData::Stat(TwoDevicesTest::kStars).AsInt() == 1) return;
    const SaveAtOnce together;
    UserData::SetStat(TwoDevicesTest::kStars, 1);
    TwoDevicesTest::Gold().AddValue(50);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDevicesTest,
    testing::Values(TwoDevicesCase{"ABoosterBoughtWhileTheOtherEarns", Buy, Earn,
                                   [](bool kept, bool reached) {
                                       return Shared{500 - 40 * kept + 5 * reached, kept, 0, kStart};
                                   }},
                    TwoDevicesCase{"AMapEndedWhileTheOtherLosesARun", EndMap, LoseRun,
                                   [](bool kept, bool reached) {
                                       const std::array<int, 4> path = kept      ? std::array{1, 1, 1, 1}
                                                                       : reached ? std::array{0, 16, 13, 13}
                                                                                 : kStart;
                                       return Shared{500 + 5 * kept + 5 * reached, 0, 0, path};
                                   }},
                    TwoDevicesCase{"ARunLostWhileTheOtherPlaysIntoTheNextMap", LoseRun, PlayIntoTheNextMap,
                                   [](bool kept, bool reached) {
                                       const std::array<int, 4> path = reached ? std::array{1, 3, 3, 1}
                                                                       : kept  ? std::array{0, 16, 13, 13}
                                                                               : kStart;
                                       return Shared{500 + 5 * kept, 0, 0, path};
                                   }},
                    TwoDevicesCase{"ACheckPointWhileTheOtherPlaysIntoTheNextMap", ReachCheckPoint, PlayIntoTheNextMap,
                                   [](bool kept, bool reached) {
                                       const std::array<int, 4> path = reached ? std::array{1, 3, 3, 1}
                                                                       : kept  ? std::array{0, 17, 17, 17}
                                                                               : kStart;
                                       return Shared{500, 0, 0, path};
                                   }},
                    TwoDevicesCase{"AGiftClaimedOnBoth", Claim, Claim,
                                   [](bool kept, bool reached) {
                                       const bool claimed = kept || reached;
                                       return Shared{500 + 50 * claimed, 0, claimed, kStart};
                                   }}),
    [](const testing::TestParamInfo<TwoDevicesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pelora
