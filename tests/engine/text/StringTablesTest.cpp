/*
 * Writes text files into the test's assets and checks the tables built from them: merging,
 * language, formatting, fallbacks and the errors reported for faulty files.
 */
#include "engine/text/StringTables.h"

#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using StringTablesTest = EngineTest;

TEST_F(StringTablesTest, FilesMergeIntoTablesThatFollowTheLanguage) {
    // The folder names the table and the file name plays no part, so both files here end up in
    // "common". The Japanese text puts the price before the item, which works because arguments
    // are picked by number.
    assets.Write("texts/common/shop.json", R"({"購入": {"ja": "{1:N0}Gで{0}", "en": "{0} for {1:N0} G"}})");
    assets.Write("texts/common/quest.json", R"({"done": {"ja": "達成", "en": "Done"}})");
    assets.Write("texts/title/start.json", R"({"done": {"ja": "完了", "en": "Ready"}})");
    Restart({.language = "ja"});
    StringTables& tables = StringTables::Get();

    EXPECT_EQ(tables.Text("common", "購入", "剣", 1200), "1,200Gで剣");
    tables.SetLanguage("en");
    EXPECT_EQ(tables.Text("common", "done"), "Done");
    EXPECT_EQ(tables.Text("title", "done"), "Ready");
    EXPECT_FALSE(tables.Has("title", "購入"));
    EXPECT_THAT(tables.TableNames(), ElementsAre("common", "title"));
}

TEST_F(StringTablesTest, AMissingTextIsAnErrorAndFallsBack) {
    assets.Write("texts/common/a.json", R"({"half": {"ja": "半分"}})");
    // With no text in the current language another language's is used, and with no text at all the
    // key itself. Both are reported with table and key.
    EXPECT_EQ(StringTables::Get().Text("common", "half"), "半分");
    EXPECT_EQ(StringTables::Get().Text("title", "gone"), "gone");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("common"), HasSubstr("half")),
                                          AllOf(HasSubstr("title"), HasSubstr("gone"))));
}

TEST_F(StringTablesTest, FaultyFilesAreNamedAndTheRestIsKept) {
    assets.Write("texts/common/a.json", R"({"ok": {"en": "OK"}, "bare": "text"})");
    assets.Write("texts/common/b.json", R"({"ok": {"en": "Again"}})");
    assets.Write("texts/common/c.json", "{");
    assets.Write("texts/common/d.json", R"({"twice": {"en": "1"}, "twice": {"en": "2"}})");
    // The first file to define a key keeps it. The other faults are an entry without languages, a
    // file that does not parse and a key given twice in one file, and the errors follow the order
    // of file names.
    EXPECT_EQ(StringTables::Get().Text("common", "ok"), "OK");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a.json: \"bare\""), HasSubstr("b.json: \"ok\""),
                                          HasSubstr("c.json"), HasSubstr("d.json")));
}

}  // namespace
}  // namespace vask
