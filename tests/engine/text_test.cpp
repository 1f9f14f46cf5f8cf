/*
 * Checks text from markup to pixels: parsing tags, breaking lines, laying out and drawing labels,
 * and translating them. The first tests call plain functions with tables of input and expected
 * output. LabelTest puts labels on a canvas and reads back their lines, carets, links and drawn
 * bounds, since shrinking and alignment show only there. Sizes are compared with some margin
 * because glyphs do not fill their boxes exactly.
 */
#include <random>
#include <ranges>

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "support/drawing_test.h"

namespace pelora {
namespace {

/// One letter for each character: its colour's initial, `S` for a sprite, `.` for neither.
std::string Sketch(const RichText& text) {
    std::string sketch;
    for (const auto& character : text.characters) {
        // A sprite counts before any colour, and every colour other than white is drawn as `r`, so
        // the table must use only red and white.
        sketch += !character.sprite.empty() ? 'S' : !character.color ? '.' : *character.color == kWhite ? 'w' : 'r';
    }
    return sketch;
}

TEST(RichTextTest, ObeysItsTagsAndShowsAllElse) {
    // Colours nest, and a closing tag returns to the one outside. A stray `</color>` vanishes,
    // while unknown, malformed or unfinished tags are shown letter by letter. Each byte that is
    // not valid UTF-8 counts as one character.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b<color=white>c</color>d</color>e", ".rwr."},
        {"1 <sprite name=iconArrow> <color=#FF0000> 2", "..S.rr"},
        {"</color>é€😀", "..."},
        {"<3<color=\"white\">a", "..w"},
        {"<color=#GG>", "..........."},
        {"<b>", "..."},
        {"<color", "......"},
        {"\xC0\x80\xE2\x82", "...."},
    };
    for (const auto& [markup, sketch] : cases) EXPECT_EQ(Sketch(RichText::Parse(markup)), sketch) << markup;
    // Quotes around a name are dropped, and the name becomes a path below "icons/".
    EXPECT_EQ(RichText::Parse("<sprite name=\"iconCoin\">").characters.at(0).sprite, "icons/iconCoin");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀\xFF")), "aé€😀\uFFFD");
}

TEST(BreakLinesTest, BreaksBetweenWordsAndAfterSlashesAndKeepsItsOwnLines) {
    // The limit counts characters, not bytes: "Pâtisserie" has 10 characters in 11 bytes and still
    // fits. The space at a break is dropped, a slash stays at the end of its line, and a word
    // longer than the limit is cut.
    const std::pair<const char*, const char*> cases[] = {
        {"Half Dozen cannot keep your progress", "Half Dozen\ncannot\nkeep your\nprogress"},
        {"in /home/baker/saves/one.", "in /home/\nbaker/\nsaves/one."},
        {"Short.\n\nAlso short.", "Short.\n\nAlso\nshort."},
        {"Pâtisserie façade", "Pâtisserie\nfaçade"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrst\nuvwxyz"},
        {"", ""},
    };
    for (const auto& [text, broken] : cases) EXPECT_EQ(BreakLines(text, 10), broken) << text;

    // A path of 190 characters in a line of the launch's box.
    std::string path = "/tmp";
    while (path.size() < 190) path += "/folder" + std::to_string(path.size());
    const std::string message = "Half Dozen cannot keep your progress in " + path + ".";
    const std::string lines = BreakLines(message, 72);
    for (const auto line : std::views::split(lines, '\n')) EXPECT_LE(std::ranges::distance(line), 72);
    // Breaking may only swap spaces for line ends or add line ends, so without either both texts
    // must be the same.
    const auto letters = [](std::string text) {
        std::erase(text, '\n');
        std::erase(text, ' ');
        return text;
    };
    EXPECT_EQ(letters(lines), letters(message));
}

class LabelTest : public DrawingTest {
protected:
    Label& AddLabel(std::string text, Vec2 size, TextStyle style = {}) {
        return Box(*canvas, {100, 100}, size).Add<Label>(std::move(text), style);
    }

    static bool Inside(const Rect& inner, const Rect& outer, float margin) {
        // Checking two opposite corners is enough for rectangles with upright sides.
        const Rect allowed{outer.min - margin, outer.max + margin};
        return allowed.Contains(inner.min) && allowed.Contains(inner.max);
    }
};

TEST_F(LabelTest, AnyMarkupCanBeLaidOutAndDrawn) {
    // Halves of tags, a cut and an invalid UTF-8 sequence, right-to-left letters and a space of no
    // width, to be mixed in any order.
    const char* pieces[] = {
        "<",  ">", "<color=#f00>", "</color>", "<link=a>", "</link>", "<link>", "<sprite name=", "\"",
        "\n", " ", "word",         "\xF0\x9F", "\xFF",     "\t",      "é",      "שלום",          "\u200B"};
    // A fixed seed makes every run build the same texts, so a failure can be repeated.
    std::mt19937 random(1);
    Label& label = AddLabel("", {90, 60}, {.wrap = true});
    label.outline.width = 3;
    for (int round = 0; round < 200; ++round) {
        std::string markup;
        for (int i = random() % 12; i > 0; --i) markup += pieces[random() % std::size(pieces)];
        // Odd rounds use the markup as it is. Even rounds reorder it first, which can also tear
        // tags apart.
        label.SetText(round % 2 ? markup : FixRightToLeft(markup));
        for (const auto& link : label.Links()) ASSERT_LE(link.first + link.count, label.CharacterCount()) << markup;
        // A caret may stand after the last character, so the count itself is a valid index.
        ASSERT_LE(label.CaretIndexAt({500, -500}), label.CharacterCount()) << markup;
        // The answer does not matter here; the lookup and the drawing below only have to survive
        // the text.
        label.LinkAt({120, 120});
        BuildDrawList();
    }
}

TEST_F(LabelTest, WrapsBetweenWordsAndPrefersTheSizeThatThenFits) {
    Label& label = AddLabel("six slices make one donut", {0, 0}, {.wrap = true});
    // A label given its own preferred size must need neither a second line nor a smaller font.
    label.GetNode().SetSize({label.PreferredWidth(), label.PreferredHeight(0)});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_EQ(label.ShownFontSize(), 40);

    label.GetNode().SetSize({230, label.PreferredHeight(230)});
    label.style.align = TextAlign::Left;
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_EQ(label.ShownFontSize(), 40);
    // "six slices " takes characters 0 to 10, so 11 is the "m". Local x runs from the middle,
    // which puts the left edge at -230 / 2 = -115.
    EXPECT_EQ(label.CaretAt(11).min.x, -115) << "\"make\" starts a line";

    const unsigned revision = canvas->LayoutRevision();
    label.SetText("a\n");
    // A line end at the close of the text opens an empty second line.
    EXPECT_EQ(label.LineCount(), 2);
    // New text has to change the canvas's revision, or whatever relies on it would keep the old
    // layout.
    EXPECT_NE(canvas->LayoutRevision(), revision);
}

TEST_F(LabelTest, ShrinksIntoItsRectangleButNoFurtherThanAllowed) {
    Label& label = AddLabel("Congratulations, baker", {260, 140}, {.font = FontFace::Title, .size = 90});
    // Both settings must give two lines: text that shrinks may break even with wrapping off.
    for (const bool wrap : {false, true}) {
        label.style.wrap = wrap;
        EXPECT_TRUE(Inside(DrawnBounds(), label.GetNode().WorldRect(), 3));
        // Guards against shrinking too far: the text has to fill most of the 260 units.
        EXPECT_GT(DrawnBounds().Width(), 235);
        EXPECT_EQ(label.LineCount(), 2);
    }
    label.style.minSize = 70;
    // The smallest size wins over the rectangle, even if the text then sticks out.
    EXPECT_EQ(label.ShownFontSize(), 70);
}

TEST_F(LabelTest, AShrinkingTextTakesMoreLinesWhereThatKeepsItLarger) {
    // The number of lines and the least font size that the text must keep in its box.
    struct Case {
        const char* text;
        Vec2 box;
        int lines;
        float atLeast;
    };
    // A button's caption, a title too long for one line in a low box, and one that fits as it is.
    const Case cases[] = {
        {"Claim all rewards", {178, 81}, 2, 35},
        {"Win without boosters", {330, 60}, 1, 35},
        {"Claim the shop gift", {330, 120}, 1, 42},
    };
    // The full size is 42, so the last case, which asks for at least 42, must not shrink at all.
    Label& label = AddLabel({}, {}, {.font = FontFace::Title, .size = 42});
    for (const auto& [text, box, lines, atLeast] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        label.GetNode().SetSize(box);
        EXPECT_EQ(label.LineCount(), lines);
        EXPECT_GE(label.ShownFontSize(), atLeast);
        EXPECT_TRUE(Inside(DrawnBounds(), label.GetNode().WorldRect(), 3));
    }
}

TEST_F(LabelTest, AlignsInItsRectangleAndInTheWorld) {
    Label& label = AddLabel("H", {400, 400});
    // The box starts at (100, 100) and is 400 wide and high, so its middle is (300, 300).
    EXPECT_LE(glm::distance(DrawnBounds().Center(), Vec2(300, 300)), 1);
    label.style = {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top};
    EXPECT_TRUE(Inside(DrawnBounds(), {{465, 455}, {500, 500}}, 0));
    const Vec2 size = DrawnBounds().Size();
    // Takes the first label out of the drawing, so the bounds below belong to the floating one
    // alone.
    canvas->SetActive(false);

    auto& floating = Node::Create("score").Add<Label>("H");
    // Without a canvas a label draws nothing until it is given an order in the world.
    EXPECT_TRUE(BuildDrawList().shapes.empty());
    floating.worldOrder = 4;
    EXPECT_LE(glm::distance(DrawnBounds().Center(), kScreenSize / 2.f), 1);
    EXPECT_LE(glm::distance(DrawnBounds().Size(), size), 2);
}

TEST_F(LabelTest, FindsCaretsAndLinksUnderAPoint) {
    Label& label = AddLabel("Réad <link=\"terms\">this</link>\nor <link=privacy>that</link>", {600, 200});
    // Goes up to and including the count, which checks the caret after the last character too.
    for (int i = 0; i <= label.CharacterCount(); ++i) EXPECT_EQ(label.CaretIndexAt(label.CaretAt(i).Center()), i);

    const auto over = [&](int index) {
        // Links are looked up by world position, carets by local position. The 3 units step from
        // the caret's edge into the character.
        return label.GetNode().LocalToWorld(label.CaretAt(index).Center() + Vec2(3, 0));
    };
    EXPECT_EQ(label.LinkAt(over(1)), std::nullopt);
    // Counting the line end, "this" covers characters 5 to 8 and "that" begins at 13.
    EXPECT_EQ(label.Links().at(label.LinkAt(over(8)).value()).id, "terms");
    EXPECT_EQ(label.Links().at(label.LinkAt(over(13)).value()).id, "privacy");

    label.SetCharacterColor(1, kBlack);
    label.maxVisibleCharacters = 2;
    const DrawList list = BuildDrawList();
    ASSERT_EQ(list.shapes.size(), 2u);
    // Only "R" and "é" are visible, and the colour set for index 1 reaches the second shape.
    EXPECT_EQ(list.shapes[1].color, (Pixel{0, 0, 0, 255}));
}

TEST_F(LabelTest, FollowsTheLanguageAndFallsBackToTheDefaultOne) {
    Content::Ins().Override("texts/English.json", R"({"TXT_HI": "Hi {name} {other}", "TXT_OK": "OK"})");
    // The empty "TXT_OK" counts as missing, so it is English that answers for it later.
    Content::Ins().Override("texts/Hebrew.json", R"({"TXT_HI": "אב {name}\nגד", "TXT_OK": ""})");
    Label& label = AddLabel("", {400, 100});
    auto& localized = label.GetNode().Add<LocalizedLabel>("TXT_HI");
    localized.SetParameter("name", "{name}");
    // A value that looks like a placeholder is not filled in again, and a placeholder without a
    // value stays visible.
    EXPECT_EQ(label.Text(), "Hi {name} {other}");

    Localization& texts = Localization::Ins();
    localized.SetParameter("name", "12");
    EXPECT_FALSE(texts.SetLanguage("../Klingon"));
    EXPECT_TRUE(texts.SetLanguage("Hebrew"));
    // Each line is put into display order on its own: the Hebrew letters are reversed, while the
    // digits of 12 keep their order.
    EXPECT_EQ(DecodeUtf8(label.Text()), U"12 \u05D1\u05D0\n\u05D3\u05D2");
    EXPECT_EQ(texts.Translate("TXT_OK"), "OK");
    // Asking for the text directly leaves the placeholders alone; the parameters belong to the
    // label.
    EXPECT_EQ(texts.Translate("TXT_HI", {.language = "English"}), "Hi {name} {other}");
    EXPECT_EQ(texts.Translate("TXT_HI", {.fixForRtl = false}), "אב {name}\nגד");
    EXPECT_EQ(texts.Translate("TXT_NONE"), std::nullopt);
    // Other languages may exist beside the two overridden here.
    EXPECT_THAT(texts.Languages(), testing::IsSupersetOf({"English", "Hebrew"}));
}

}  // namespace
}  // namespace pelora
