/*
 * Splits single CSV lines and reads whole tables into a vector of Item, whose FIELDS are matched
 * to columns by header name. A read replaces what the vector held before. When it fails, the rows
 * before the fault stay in the vector and the message says where the fault is.
 */
#include "base/text/Csv.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct Item {
    int Sort = 0;
    int64_t Price = 0;
    float Rate = 0;
    std::string Name;

    FIELDS(Sort, Price, Rate, Name)
};

TEST(Csv, SplitsALineByItsQuotes) {
    // Blanks around the unquoted 12 go, a doubled quote vanishes ("a""b" gives ab), a backslash is
    // plain text, and the closing comma adds an empty last cell.
    EXPECT_THAT(ParseCSVLine(R"( 12 ,"a,b","a""b",x\"y,)"), ElementsAre("12", "a,b", "ab", R"(x\"y)", ""));
}

TEST(Csv, FillsByColumnNameAndSkipsRowsOfTheWrongWidth) {
    std::vector<Item> items(3);
    // Sort has no column and keeps its 0. The rows of two and of four cells are dropped, as is the
    // blank line.
    ASSERT_TRUE(ReadCsv("\xEF\xBB\xBFName,Rate,Price\r\n剣,1.5,5000000000\r\nshort,1\n\nlong,1,2,\n,2e-3,-1\n", items));
    EXPECT_THAT(items, ElementsAre(FieldsAre(0, 5000000000, 1.5f, "剣"), FieldsAre(0, -1, 0.002f, "")));

    ASSERT_TRUE(ReadCsv("Sort,Sort\n", items));
    EXPECT_TRUE(items.empty());
}

TEST(Csv, NamesTheFaultAndKeepsTheRowsBeforeIt) {
    const struct {
        const char* text;
        const char* fault;
        size_t kept;
    } cases[] = {
        {"Name,Sort\na,1\nb,\nc,3", "line 3, column \"Sort\"", 1},
        {"Sort\n2147483648", "line 2, column \"Sort\"", 0},
        {"Name, Sort\na,1", "column \" Sort\": no field", 0},
        {"Sort,Sort\n1,2", "\"Sort\": named twice", 0},
    };
    for (const auto& [text, fault, kept] : cases) {
        std::vector<Item> items;
        const Status read = ReadCsv(text, items);
        ASSERT_FALSE(read) << text;
        EXPECT_THAT(read.error().message, testing::HasSubstr(fault));
        EXPECT_EQ(items.size(), kept);
    }
}

}  // namespace
}  // namespace vask
