/*
 * Lays out short texts in narrow boxes and checks where lines break, how text is aligned, shrunk
 * or cut, and which font supplies a glyph. Most results are compared as a string with a bar at
 * each line break. At size 20 a full-width letter is 20 wide, which makes the expected breaks easy
 * to count.
 */
#include "engine/text/TextLayout.h"

#include "base/text/Utf8.h"
#include "engine/text/Fonts.h"
#include "support/TextTest.h"

namespace vask {
namespace {

using TextLayoutTest = TextTest;

TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {.size = 20}) {
    return LayOutText(ReadRichText(text), style, box);
}

/// The letters with a "|" where a new line starts.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Works because glyphs on one line share exactly the same pen height.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
        AppendUtf8(lines, layout.glyphs[i].letter.code);
    }
    return lines;
}

TEST_F(TextLayoutTest, BreaksLinesWhereTheLanguageAllows) {
    // A width of 101 holds five full-width letters. A full stop may not begin a line, so it pulls
    // the letter before it down, and an opening bracket may not end one.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおかき", "あいうえお|かき"},     {"あいうえお。かき", "あいうえ|お。かき"},
        {"あいうえショップ", "あいうえ|ショップ"}, {"あいうえ「おか」", "あいうえ|「おか」"},
        {"あいう1,200個", "あいう|1,200個"},       {"an old wooden   shield", "an old|wooden|shield"},
        {"twenty-seven", "twenty-|seven"},         {"a\nb", "a|b"},
        {"００００００", "０００００|０"},         {"あいうえお」か", "あいうえ|お」か"},
        {"あいうえお！か", "あいうえ|お！か"},     {"あいうえおっと", "あいうえ|おっと"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(LayOut(text, {101, kUnboundedText})), lines);
    // Even a box without width gets one letter to a line.
    EXPECT_EQ(LinesOf(LayOut("ab", {0, 0})), "a|b");
}

TEST_F(TextLayoutTest, JapaneseLeavesNoSingleLetterOnTheLastLineOfAParagraph) {
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか。", "あいうえ|おか。"},
        {"あいうえおー", "あいう|えおー"},
        {"あいうえおか。\nき", "あいうえ|おか。|き"},
        {"あいうえおかき", "あいうえお|かき"},
        {"an old wooden shield", "an old|wooden|shield"},
        // A number or a word after Japanese is whole on its line, and the word before it stays whole too.
        {"あいう：1,000", "あいう：|1,000"},
        {"あいうえHP", "あいうえ|HP"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(LayOut(text, {101, kUnboundedText})), lines);
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingSpace) {
    const TextLayout layout = LayOut("あああ\nあ ", {500, 500}, {.size = 20, .align = TextAlign::Right});
    EXPECT_NEAR(layout.size.x, 60, 0.1);
    // The widest line is 60, so a single letter of 20 starts at 40: lines align to the text's own
    // width, not to the box of 500.
    EXPECT_NEAR(layout.glyphs.back().pen.x, 40, 0.1);
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanNeededAndThenOverflowsOrIsCut) {
    const TextStyle shrinking{.size = 30, .minSize = 15};
    // Five letters at size 30 need 150, and 20 is the largest size that fits them into 100.
    EXPECT_EQ(LayOut("あいうえお", {100, 30}, shrinking).fontSize, 20);
    EXPECT_FALSE(LayOut("あいうえお", {100, 30}, shrinking).isOverflowing);
    EXPECT_EQ(LinesOf(LayOut("Equipment", {120, 500}, shrinking)), "Equipment");

    // Even at the minimum of 15 the letters need 75, so the size stops there and the overflow is
    // reported.
    const TextLayout tooLong = LayOut("あいうえお", {60, 30}, shrinking);
    EXPECT_EQ(tooLong.fontSize, 15);
    EXPECT_TRUE(tooLong.isOverflowing);

    // The box has height for one line and width for four letters, so three remain beside the
    // ellipsis, wrapped or not.
    for (const bool isWrapped : {true, false}) {
        const TextLayout cut =
            LayOut("あいうえおかき", {81, 30}, {.size = 20, .isWrapped = isWrapped, .hasEllipsis = true});
        EXPECT_EQ(LinesOf(cut), "あいう…");
        EXPECT_FALSE(cut.isOverflowing);
    }
}

TEST_F(TextLayoutTest, GlyphsThatTheMainFontLacksComeFromTheFallback) {
    Fonts& fonts = Fonts::Get();
    EXPECT_TRUE(fonts.HasGlyph(U'★'));
    EXPECT_FALSE(fonts.HasGlyph(U'🐉'));
    // The star must not come out as the same picture as a character that no font has.
    EXPECT_NE(fonts.ImageOf(U'★', 20, 0).fill.coverage, fonts.ImageOf(U'🐉', 20, 0).fill.coverage);
}

TEST_F(TextLayoutTest, AMissingFontIsReportedOnce) {
    std::filesystem::remove(assets.path() / "fonts/main.otf");
    // Two letters need the missing font, yet one error is expected.
    LayOut("ab", {100, 100});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("fonts/main")));
}

}  // namespace
}  // namespace vask
