/*
 * Runs a grouped store through loading, adding and removing, with stickers as its records and
 * albums as its groups. UserStickers answers what its base class asks, such as which details
 * exist, where a sticker belongs and what may be made, out of StickerConfig. A test that wants
 * another configuration restarts and edits StickerConfig before it asks for UserStickers, because
 * the store follows the configuration as it loads. InAlbum turns a group's records into detail
 * ids, so the expectations check their order too.
 */
#include "userdata/base_user_data_group.h"
#include "userdata/sample_player.h"

namespace pelora {

/// The configuration: albums 1 and 2, each with the stickers whose id begins with its own.
struct StickerConfig : PerWorld<StickerConfig> {
    std::vector<BaseData> albums{{1, "Cats"}, {2, "Dogs"}};
    std::vector<BaseData> stickers{{11, "Tabby"}, {12, "Manx"}, {21, "Pug"}};
    // Id of the album that must not be made automatically. Zero matches neither album above, so
    // both are made until a test sets it.
    int closedAlbum = 0;
};

struct Sticker : DataObject<BaseData> {
    using DataObject::DataObject;
    const BaseData* GetDetail() const override { return FindById(StickerConfig::Ins().stickers, detailId); }
};

struct Album : GroupObject<BaseData> {
    using GroupObject::GroupObject;
    const BaseData* GetDetail() const override { return FindById(StickerConfig::Ins().albums, id); }
};

class UserStickers : public BaseUserDataGroup<Sticker, BaseData, Album, BaseData> {
public:
    static UserStickers& Ins() { return LocalData::Get<UserStickers>(); }

    std::vector<int> InAlbum(int albumId) {
        std::vector<int> ids;
        for (const auto& sticker : FindByGroup(albumId)) ids.push_back(sticker->DetailId());
        return ids;
    }

    DataPtr CreateNew(const BaseData& detail) override { return std::make_shared<Sticker>(detail); }

private:
    static StickerConfig& Config() { return StickerConfig::Ins(); }

    bool AutoCreateNewGroup(const BaseData& album) override { return album.id != Config().closedAlbum; }
    bool CanCreateData(const BaseData& sticker, Album&) override { return sticker.name != "Secret"; }
    GroupPtr CreateNewGroup(const BaseData& album) override { return std::make_shared<Album>(album); }
    const BaseData* FindDetail(int id) override { return FindById(Config().stickers, id); }
    const BaseData* FindGroupDetail(int id) override { return FindById(Config().albums, id); }
    // Integer division gives the album: 21 / 10 is 2. FindDetailsByGroup repeats this rule, and
    // the two must agree.
    const BaseData* FindGroupDetail(const BaseData& sticker) override { return FindGroupDetail(sticker.id / 10); }

    // The pointers lead into the configuration's own vector, so assigning it a new list leaves
    // them dangling.
    std::vector<const BaseData*> FindDetailsByGroup(int albumId) override {
        std::vector<const BaseData*> found;
        for (const BaseData& sticker : Config().stickers) {
            if (sticker.id / 10 == albumId) found.push_back(&sticker);
        }
        return found;
    }

    std::vector<const BaseData*> GroupDetails() override {
        std::vector<const BaseData*> all;
        for (const BaseData& album : Config().albums) all.push_back(&album);
        return all;
    }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GroupedDataTest = PlayerTest;

TEST_F(GroupedDataTest, ALoadFollowsTheConfigurationAndKeepsTheRecordsThatRemain) {
    const int tabby = UserStickers::Ins().Find(11)->Id();
    Restart();
    StickerConfig& config = StickerConfig::Ins();
    config.albums = {{1, "Cats"}, {3, "Birds"}};
    // 13 is new in an album that stays, 14 is refused by its name, 21 has lost its album and 31
    // belongs to the closed one.
    config.stickers = {{11, "Tabby"}, {13, "Sphynx"}, {14, "Secret"}, {21, "Pug"}, {31, "Wren"}};
    config.closedAlbum = 3;

    UserStickers& store = UserStickers::Ins();
    EXPECT_THAT(store.InAlbum(1), ElementsAre(11, 13));
    EXPECT_EQ(store.Find(11)->Id(), tabby);
    EXPECT_EQ(store.FindAllGroups().size(), 1u);
    EXPECT_FALSE(store.Contains(12) || store.Contains(21) || store.Contains(31));
    EXPECT_THROW(store.FindByGroup(2), std::invalid_argument);
    // Adding by hand does not open the closed album: 31 / 10 is 3, a group that was not made, and
    // the refused record must leave no trace.
    EXPECT_THROW(store.Add(store.CreateNew(config.stickers.back())), std::invalid_argument);
    EXPECT_FALSE(store.Contains(31));
}

TEST_F(GroupedDataTest, TheGroupListsFollowEveryAdditionAndRemoval) {
    UserStickers& store = UserStickers::Ins();
    // A second record for detail 11 takes the place of the first and joins the end, so 11, 12
    // becomes 12, 11.
    store.Add(store.CreateNew(StickerConfig::Ins().stickers[0]));
    EXPECT_THAT(store.InAlbum(1), ElementsAre(12, 11)) << "the replaced record has left the list";
    EXPECT_THAT(store.FindByGroup(1, [](const Sticker& sticker) { return sticker.ToString() == "Manx"; }),
                ElementsAre(store.Find(12)));

    store.Remove(*store.Find(12));
    EXPECT_THAT(store.InAlbum(1), ElementsAre(11));
    // This empties album 1 but keeps the group, as a lookup in a missing group would throw.
    // RemoveGroup takes the album and its stickers together.
    store.RemoveByGroup(1);
    EXPECT_THAT(store.InAlbum(1), IsEmpty());
    store.RemoveGroup(2);
    EXPECT_FALSE(store.FindGroup(2) || store.Contains(11) || store.Contains(21));
}

}  // namespace
}  // namespace pelora
