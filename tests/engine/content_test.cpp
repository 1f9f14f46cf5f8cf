/*
 * Checks how content names resolve across a base folder, a pack laid over it and overrides held on
 * top of both. Each file written by the fixture contains its own path, so what Read returns tells
 * which layer answered. Names that would leave the folders find nothing, and errors carry the
 * offending name.
 */
#include "engine/data/content.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/temp_folder.h"
#include "support/world_test.h"

namespace pelora {
namespace {

class ContentTest : public WorldTest {
protected:
    ContentTest() {
        for (const char* name :
             {"base/art/a.svg", "base/art/ui/b.svg", "base/artless.txt", "pack/art/a.svg", "secret"}) {
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            std::ofstream(folder.Path() / name) << name;
        }
        content.SetRoot(folder.Path() / "base");
        content.AddPack(folder.Path() / "pack/");
    }

    TempFolder folder;
    Content& content = Content::Ins();
};

TEST_F(ContentTest, APackReplacesOnlyTheFilesItHolds) {
    EXPECT_EQ(content.Read("art/a.svg"), "pack/art/a.svg");
    EXPECT_EQ(content.Read("art/ui/b.svg"), "base/art/ui/b.svg");

    content.Override("art/a.svg", "text");
    content.Override("art/c.svg", "");
    EXPECT_EQ(content.Read("art/a.svg"), "text");
    // A name present in several layers is listed once, and an override with empty text still
    // counts as a file.
    EXPECT_THAT(content.List("art"), testing::ElementsAre("art/a.svg", "art/c.svg", "art/ui/b.svg"));
    EXPECT_THAT(content.List("sounds"), testing::IsEmpty());
}

TEST_F(ContentTest, NoNameLeadsOutOfTheFolder) {
    EXPECT_FALSE(content.Read("../secret"));
    EXPECT_FALSE(content.Read((folder.Path() / "secret").string()));
    EXPECT_THAT(content.List(".."), testing::IsEmpty());
}

TEST_F(ContentTest, ErrorsNameWhatIsWrong) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([&] { content.AddPack(folder.Path() / "typo"); }, ThrowsMessage<ContentError>(HasSubstr("typo")));
    EXPECT_THAT([&] { content.ReadJson("none.json"); }, ThrowsMessage<ContentError>(HasSubstr("none.json: no such")));
    EXPECT_THAT([&] { content.ReadJson("art/a.svg"); },
                ThrowsMessage<ContentError>(HasSubstr("art/a.svg: parse error")));
}

}  // namespace
}  // namespace pelora
