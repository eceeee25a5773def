/*
 * Checks text from parsing and line breaking up to the glyph quads and atlas pages that labels
 * draw with. The layout and parser tests run on tables of input and expected output without a
 * canvas, while the label tests mostly open markup and inspect the mesh, its texture and measured
 * sizes. A drawn character has four vertices and a space has none, so vertex counts tell how many
 * glyphs were drawn.
 */
#include "engine/canvas/text/Label.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/FontFace.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace game {
namespace {

using LabelTest = CanvasFixture;

// Wraps text to the natural width of asWideAs and joins the lines with bars. Giving the width as a
// sample string keeps the cases independent of the font's exact measures. The layout is reused, so
// the width must be read before the second SetText.
std::string Wrapped(std::string_view text, std::string_view asWideAs, std::string_view breakAfter = {}) {
    TextLayout layout;
    layout.SetText(asWideAs, false, *Font::SystemFace(), 20);
    const float width = layout.naturalWidth();
    layout.SetText(text, true, *Font::SystemFace(), 20, breakAfter);
    layout.Wrap(width);

    List<std::string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
        // A line may be too wide only if it holds a single character, since that cannot be broken
        // further.
        EXPECT_TRUE(line.width <= width + 0.1f || line.end == line.begin + 1);
        std::string shown;
        for (int i = line.begin; i < line.end; ++i)
            AppendCodePoint(shown, layout.characters()[i].code);
        lines.Add(TrimEnd(shown));
    }
    return Join("|", lines);
}

TEST(TextLayout, WrapsEnglishAndChinese) {
    // A closing mark may not start a line, nor an opening one end it: in the fifth case four
    // characters fit, but 结 moves down to stay with its comma. A word too long for a line is cut
    // by character, \r\n counts as one break, and a final break leaves an empty last line.
    const char* cases[][3] = {
        {"the quick brown fox", "the quick b", "the quick|brown fox"},
        {"one two", "one", "one|two"},
        {"0000000", "000", "000|000|0"},
        {"英雄集结出发", "四个汉字", "英雄集结|出发"},
        {"英雄集结，出发。", "四个汉字", "英雄集|结，出|发。"},
        {"获得「神器」", "三个字", "获得|「神|器」"},
        {"获得Sword", "获得Swo", "获得|Sword"},
        {"a\r\n\nb\n", "wide enough", "a||b|"},
        {"a b\u00A0c", "a b ", "a|b\u00A0c"},
        {"one <color=red>two</color>", "one two", "one two"},
        {"英雄", "i", "英|雄"},
        {"", "i", ""},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(Wrapped(text, width), expected);
}

TEST(TextLayout, KeepsFlagsWholeAndLaysOutEveryCharacter) {
    // A flag is a pair of regional indicators. The width leaves room for a pair and a half, yet
    // the break must fall between pairs; an indicator without a partner is still laid out.
    const char* cases[][3] = {
        {"🇦🇧🇨🇩", "🇦🇧🇨", "🇦🇧|🇨🇩"},  {"🇦🇧🇨🇩🇪🇫🇬", "🇦🇧🇨", "🇦🇧|🇨🇩|🇪🇫🇬"},           {"a🇦🇧", "wide enough", "a🇦🇧"},
        {"🇦", "wide enough", "🇦"}, {"x\uFFFFy z", "x\uFFFFy ", "x\uFFFFy|z"}, {"\uFFFF", "i", "\uFFFF"},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(Wrapped(text, width), expected) << text;
}

// A label that names characters may break after them inside a word; elsewhere, and where a space follows, the breaks
// are Unicode's.
TEST(TextLayout, BreaksInsideAWordAfterTheCharactersItIsGiven) {
    // With the full stop named, the break comes after it although M would fit; otherwise the word
    // is cut where the width runs out. In Ann-Li.Mow both marks are named and the later one that
    // fits wins.
    const char* cases[][4] = {
        {"Wilhelmina.Mow", "Wilhelmina.M", ".", "Wilhelmina.|Mow"},
        {"Wilhelmina.Mow", "Wilhelmina.M", "", "Wilhelmina.M|ow"},
        {"Wilhelmina.Mow", "Wilhelmina.M", "-", "Wilhelmina.M|ow"},
        {"Ann-Li.Mow", "Ann-Li.M", "-.", "Ann-Li.|Mow"},
        {"Mr. Mow", "Mr. M", ".", "Mr.|Mow"},
        {"Mow.", "Mo", ".", "Mo|w."},
        {"x·y", "x·", "·", "x·|y"},
    };
    for (const auto& [text, width, breakAfter, expected] : cases)
        EXPECT_EQ(Wrapped(text, width, breakAfter), expected) << text << " after " << breakAfter;
}

TEST(RichText, ReadsColourTagsAndLeavesTheRestAsText) {
    // Closing an inner tag restores the outer colour, and a colour without alpha gets FF. An
    // unreadable colour or a closing tag with no opening stays as text, and a bad byte becomes
    // U+FFFD.
    const char* cases[][2] = {
        {"a<color=#FF0000>b<color='#0000ff80'>c</color>d</color>e", "a b:FF0000FF c:0000FF80 d:FF0000FF e"},
        {"<color=\"red\">a", "a:FF0000FF"},
        {"<color=?>", "< c o l o r = ? >"},
        {"</color>", "< / c o l o r >"},
        {"a\xFF<", "a \uFFFD <"},
    };
    for (const auto& [text, expected] : cases) {
        List<std::string> parts;
        for (const StyledCharacter& character : ParseText(text, true)) {
            AppendCodePoint(parts.Add({}), character.code);
            if (character.tint)
                parts.Last() += ":" + character.tint->ToHex();
        }
        EXPECT_EQ(Join(" ", parts), expected);
    }
    EXPECT_EQ(ParseText("<color=red>", false).size(), 11);
}

TEST_F(LabelTest, MeasuresAtOnceAndWithoutACanvas) {
    const Ref<Label> label = Node::Create()->Add<Label>();
    label->SetFontSize(20);
    const float line = label->preferredHeight();
    label->SetText("英雄集结出发");
    EXPECT_NEAR(label->preferredWidth(), 120, 0.01f);
    EXPECT_EQ(label->preferredHeight(), line);
    // Inline pictures are given room by padding a text with no-break spaces until it is wide enough.
    label->SetText("英雄集结出发\u00A0\u00A0");
    EXPECT_GT(label->preferredWidth(), 120.5f);

    label->SetText("英雄集结出发");
    // A width of 45 holds two characters of 20, so six make three lines. Truncating to a height of
    // two lines leaves four glyphs. The natural size then ignores the narrow width and gives one
    // line again.
    label->node()->SetSize({45, line * 2});
    EXPECT_FLOAT_EQ(label->preferredHeight(), 3 * line);
    label->SetTruncate(true);
    EXPECT_EQ(label->mesh().vertices.Count(), 4 * 4);
    label->SetNaturalSize();
    EXPECT_EQ(label->lineCount(), 1);
}

TEST_F(LabelTest, GivesTheBoxesOfARunLineByLine) {
    Open("<Node name='Text' size='90 200' pivot='0 1'><Label size='20' align='topRight'/></Node>");
    const Ref<Label> label = The<Label>("Text");
    const float line = label->preferredHeight();
    const std::string before = "英雄集<color='#00FF00'>", link = "结出发";
    label->SetText(before + link + "</color>了");

    // The offsets are bytes into the source text, tag included. Four characters fit in 90, so the
    // first line is 80 wide and, aligned right, puts 结 at 70; the second is 60 wide and starts at
    // 30, with 出发 taking 40.
    const List<Rect> boxes = label->BoxesOf(before.size(), before.size() + link.size());
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_THAT(boxes[0], IsRect(70, -line, 20, line));
    EXPECT_THAT(boxes[1], IsRect(30, -2 * line, 40, line));

    const CanvasVertex corner = label->mesh().vertices[3 * 4];
    EXPECT_EQ(corner.color, Color::Green);
    EXPECT_LT(Distance(corner.position.xy(), {70, 0}), 5);
}

TEST_F(LabelTest, DrawsAReplacementForBadBytesAndMissingGlyphs) {
    Open("<Node name='Text' size='400 40'><Label/></Node>");
    // \xC3 opens a two-byte sequence that the space does not complete. It and the character
    // without a glyph share one replacement, hence the equal uv.
    The<Label>("Text")->SetText("\xC3 \U0010FFFD");
    const CanvasMesh& mesh = The<Label>("Text")->mesh();
    ASSERT_EQ(mesh.vertices.Count(), 2 * 4);
    EXPECT_EQ(mesh.vertices[0].uv, mesh.vertices[4].uv);
}

TEST_F(LabelTest, AFullAtlasLeavesOlderLabelsIntact) {
    Open("<Node name='Old'><Label text='H'/></Node><Node name='New' size='1200 0'><Label size='60'/></Node>");
    // Sums the alpha of the pixels under the first glyph. Vertices 3 and 1 are opposite corners,
    // and v runs upwards while pixel rows run downwards, hence 1 - v.
    const auto inkAtFirstGlyph = [](const Ref<Label>& label) {
        const Rect uv = Rect::FromCorners(label->mesh().vertices[3].uv, label->mesh().vertices[1].uv);
        const Texture& page = *label->texture();
        int ink = 0;
        for (int y = (1 - uv.top()) * page.height; y < (1 - uv.y) * page.height; ++y)
            for (int x = uv.x * page.width; x < uv.right() * page.width; ++x)
                ink += page.pixels.at(4 * (y * page.width + x) + 3);
        return ink;
    };
    const int ink = inkAtFirstGlyph(The<Label>("Old"));
    EXPECT_GT(ink, 0);

    std::string many;
    for (char32_t code = U'丁'; code < U'丁' + 400; ++code)
        AppendCodePoint(many, code);
    // These glyphs must go to another page: the old label's quad still points at its own page, and
    // unchanged ink there shows that its pixels were not overwritten.
    The<Label>("New")->SetText(many);
    Step();
    EXPECT_EQ(The<Label>("New")->mesh().vertices.Count(), 400 * 4);
    EXPECT_NE(The<Label>("New")->texture(), The<Label>("Old")->texture());
    EXPECT_GT(inkAtFirstGlyph(The<Label>("New")), 0);
    EXPECT_EQ(inkAtFirstGlyph(The<Label>("Old")), ink);
}

TEST_F(LabelTest, ANumberDrawnOnceFindsEveryOtherDigitOnThePage) {
    Open("<Node name='Clock' size='400 40'><Label text='Ends in 12:34'/></Node>"
         "<Node name='Big' size='400 80'><Label size='40' bold='true' text='7'/></Node>");
    ASSERT_EQ(The<Label>("Clock")->mesh().vertices.Count(), 4 * 11);
    ASSERT_EQ(The<Label>("Big")->mesh().vertices.Count(), 4);
    const Ref<Texture> page = The<Label>("Clock")->texture();
    // Read after both meshes have been requested, so their first glyphs are already on the page.
    // The texts below bring in digits not shown before; an unchanged version means that none of
    // them had to be added then.
    const int version = page->version;
    const char* shown[][2] = {{"Ends in 56:78", "5678"}, {"Ends in 90:09", "9009"}};
    for (const auto& [clock, big] : shown) {
        The<Label>("Clock")->SetText(clock);
        The<Label>("Big")->SetText(big);
        EXPECT_EQ(The<Label>("Clock")->mesh().vertices.Count(), 4 * 11);
        EXPECT_EQ(The<Label>("Big")->mesh().vertices.Count(), 4 * 4);
        EXPECT_EQ(The<Label>("Clock")->texture(), page);
        EXPECT_EQ(page->version, version) << clock;
    }
}

TEST_F(LabelTest, LoadsFonts) {
    // The file has to be registered before Open, because the markup refers to it, without its
    // extension.
    Assets::Get().AddFile("Font/Title.font", "bold\n");
    Open("<Node name='Text'><Label font='Font/Title'/></Node>");
    EXPECT_TRUE(The<Label>("Text")->font()->bold);
    EXPECT_ERROR(FontFace::FromBytes({1, 2, 3}), Format);
}

} // namespace
} // namespace game
