/*
 * Cooks a small content folder, often several times over, and compares what a run makes, leaves
 * alone and removes in the assets folder. CookErrors stores the report of its run, so report.made
 * speaks of the latest one. The palette and two drawings come from the fixture, and the tests add
 * the sprites and maps they need.
 */
#include "cook/CookFixture.h"

namespace vask {
namespace {

using testing::HasSubstr;
using CookTest = CookFixture;

TEST_F(CookTest, RedoesOnlyWhatChangedOrIsMissing) {
    content.Write("art/sprites.json", R"({"a": {"draw": "box", "A": "red"}, "b": {"draw": "box", "A": "blue"}})");
    content.Write("maps/town/Home.tmj", "{}");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_EQ(assets.Read("maps/town/Home.tmj"), "{}");
    const std::string red = assets.Read("sprites/a.pix");
    const std::string blue = assets.Read("sprites/b.pix");

    ASSERT_EQ(CookErrors(), "");
    EXPECT_EQ(report.made, 0);

    // Only the middle shade of blue changes. Both sprites use this palette file and the same
    // drawing, yet just b is made again.
    content.Write("art/palette.txt", "red ff8080 ff0000 800000\nblue 8080ff 0000aa 000080\n");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_EQ(report.made, 1);
    EXPECT_NE(assets.Read("sprites/b.pix"), blue);

    std::filesystem::remove(assets.path() / "sprites/a.pix");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_EQ(assets.Read("sprites/a.pix"), red);
}

TEST_F(CookTest, RemovesItsOwnStaleFilesButNotOverABrokenDeclaration) {
    assets.Write("notes.txt", "not the cook's");
    content.Write("art/sprites.json", R"({"a": {"draw": "box", "A": "red"}})");
    ASSERT_EQ(CookErrors(), "");

    // A declaration that cannot be parsed says nothing about which sprites are stale, so a.pix
    // stays. The valid but empty object further down does remove it.
    content.Write("art/sprites.json", "{");
    EXPECT_THAT(CookErrors(), HasSubstr("sprites.json"));
    EXPECT_TRUE(assets.Has("sprites/a.pix"));

    content.Write("art/sprites.json", "{}");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_FALSE(assets.Has("sprites/a.pix"));
    EXPECT_TRUE(assets.Has("notes.txt"));
}

TEST_F(CookTest, AFailedJobSparesTheOthersAndFailsAgain) {
    content.Write("art/bad.svg", "<use/>");
    content.Write("art/sprites.json", R"({"a": {"draw": "bad"}, "b": {"draw": "box", "A": "red"}})");
    EXPECT_THAT(CookErrors(), HasSubstr("bad.svg: <use>"));
    EXPECT_TRUE(assets.Has("sprites/b.pix"));
    // Nothing has changed since the last run, but a failed job must not pass for one that is done.
    EXPECT_THAT(CookErrors(), HasSubstr("bad.svg: <use>"));
}

TEST_F(CookTest, RefusesToCookIntoTheContent) {
    // Both the content folder itself and a folder inside it are refused before any output is
    // written there.
    EXPECT_EQ(Cook(content.path(), content.path()).errors.size(), 1u);
    EXPECT_EQ(Cook(content.path(), content.path() / "maps/out").errors.size(), 1u);
    EXPECT_FALSE(content.Has("fonts") || content.Has("maps"));
}

}  // namespace
}  // namespace vask
