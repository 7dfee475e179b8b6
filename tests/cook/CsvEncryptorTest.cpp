/*
 * Cooks a CSV table into encrypted text with the key from settings.json, leaving the source table
 * as it was.
 */
#include "cook/CookFixture.h"

namespace vask {
namespace {

using CsvEncryptorTest = CookFixture;

TEST_F(CsvEncryptorTest, WritesWhatOpenSslWouldKeepsTheSourceAndFollowsTheKey) {
    content.Write("settings.json", R"({"tableKey": "0123456789abcdef0123456789abcdef"})");
    content.Write("tables/deep/a - b.csv", "Sort\n7\n");
    ASSERT_EQ(CookErrors(), "");
    // The folder "deep" is dropped: the cooked table lies directly in Table under its own file
    // name.
    const std::string first = assets.Read("Table/a - b.csv");
    EXPECT_EQ(first, "T2Sga/o+IQJtREVNx04yIg==");
    EXPECT_EQ(content.Read("tables/deep/a - b.csv"), "Sort\n7\n");

    // Only the key differs from the first run, so the cook must count it among the table's inputs.
    content.Write("settings.json", R"({"tableKey": "X123456789abcdef0123456789abcdef"})");
    ASSERT_EQ(CookErrors(), "");
    EXPECT_NE(assets.Read("Table/a - b.csv"), first);

    content.Write("settings.json", R"({"tableKey": "short"})");
    EXPECT_THAT(CookErrors(), testing::HasSubstr("tableKey must be 32 characters"));
}

}  // namespace
}  // namespace vask
